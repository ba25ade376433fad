#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace ui {

// A scroll view that keeps nodes only for the rows in sight, so that its cost doesn't grow with their number.
class RecyclingList : public ScrollView {
 public:
  class Source {
   public:
    virtual int GetNumberOfCells() = 0;
    // Along the list.
    virtual float GetCellViewSize(int row) = 0;
    // Takes a cell with TakeCell and fills it; null leaves the row empty.
    virtual engine::Node* GetCellView(int row) = 0;

   protected:
    ~Source() = default;
  };

  using ScrollView::ScrollView;

  // The source lives on the list's own tree, or longer.
  void SetSource(Source& source) { m_source = &source; }
  void SetSpacing(float spacing) { m_spacing = spacing; }
  void SetPadding(float start, float end);

  // Asks the source for everything anew, and scrolls to that factor.
  void ReloadData(float scrollFactor = 0);
  // Fills the rows in sight again, staying where it is.
  void RefreshActiveCells();
  void JumpToRow(int row);

  // For the source: an active cell of that template, reused when one is idle. The list sizes and places it.
  engine::Node& TakeCell(const engine::Template& source);
  template <class Cell>
  Cell& TakeCell(const engine::Template& source) {
    return *TakeCell(source).Get<Cell>();
  }

  int RowCount() const { return static_cast<int>(m_rows.size()); }
  // Null for a row that is out of sight.
  engine::Node* CellAt(int row) const;

 protected:
  void OnLayout() override { ShowRowsInSight(); }

 private:
  struct Span {
    float start;
    float size;
  };
  struct Shown {
    int row;
    engine::Node* cell;
  };

  void ShowRowsInSight();
  void RecycleOutside(int firstRow, int endRow);

  Source* m_source = nullptr;
  float m_spacing = 0;
  float m_paddingStart = 0;
  float m_paddingEnd = 0;
  std::vector<Span> m_rows;
  std::vector<Shown> m_shown;
  std::vector<engine::Node*> m_idle;
};

}  // namespace ui
