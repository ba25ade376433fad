/*
 * Works out which rows lie in the view and gives cells to just those. ReloadData asks the source
 * for the row sizes and builds a table of starts and lengths, which the scroll range, jumps and
 * the search for visible rows rest on. Cells of rows that leave the view are switched off and kept
 * in m_idle, and TakeCell hands them out again when the source fills a new row.
 */
#include "engine/ui/recycling_list.h"

#include "engine/ui/box.h"

namespace ui {

using engine::Node;

void RecyclingList::SetPadding(float start, float end) {
  m_paddingStart = start;
  m_paddingEnd = end;
}

void RecyclingList::ReloadData(float scrollFactor) {
  // An empty range, so every shown cell becomes idle.
  RecycleOutside(0, 0);
  m_rows.clear();
  // Summed in double, so that rounding errors don't pile up over many rows. With padding 20,
  // spacing 10 and rows of 100, the starts are 20, 130 and 240.
  double along = m_paddingStart;
  for (int row = 0, count = m_source ? m_source->GetNumberOfCells() : 0; row < count; ++row) {
    if (row > 0) along += m_spacing;
    m_rows.push_back({static_cast<float>(along), m_source->GetCellViewSize(row)});
    along += m_rows.back().size;
  }
  Content().Resize(IsVertical() ? 1 : 0, static_cast<float>(along) + m_paddingEnd);
  // Needs the new content length, from which the factor is turned into an offset.
  SetFactor(scrollFactor);
  ShowRowsInSight();
}

void RecyclingList::RefreshActiveCells() {
  RecycleOutside(0, 0);
  ShowRowsInSight();
}

void RecyclingList::JumpToRow(int row) {
  // Without the padding, so that row 0 leads to offset 0. A row number out of range goes to the
  // nearest row.
  if (!m_rows.empty()) SetOffset(m_rows[std::clamp(row, 0, RowCount() - 1)].start - m_paddingStart);
  ShowRowsInSight();
}

Node& RecyclingList::TakeCell(const engine::Template& source) {
  const auto idle = std::ranges::find(m_idle, source, &Node::Source);
  if (idle == m_idle.end()) return source.Instantiate(Content());
  Node& cell = **idle;
  m_idle.erase(idle);
  cell.SetActive(true);
  return cell;
}

Node* RecyclingList::CellAt(int row) const {
  const auto shown = std::ranges::find(m_shown, row, &Shown::row);
  return shown == m_shown.end() ? nullptr : shown->cell;
}

void RecyclingList::RecycleOutside(int firstRow, int endRow) {
  std::erase_if(m_shown, [&](const Shown& shown) {
    if (shown.row >= firstRow && shown.row < endRow) return false;
    if (shown.cell) {
      shown.cell->SetActive(false);
      m_idle.push_back(shown.cell);
    }
    return true;
  });
}

void RecyclingList::ShowRowsInSight() {
  // A hidden list waits, so that a cell is always awake when its source fills it.
  if (!GetNode().IsActive()) return;
  const float from = Offset();
  const float to = from + ViewLength();
  // Starts rise from row to row, so both ends can be found by bisection. With rows of 100 at 0,
  // 110 and 220, a view from 105 to 215 gives first 1 and end 2, so only row 1 is shown.
  const auto first = std::ranges::partition_point(m_rows, [from](Span row) { return row.start + row.size <= from; });
  const auto end = std::ranges::partition_point(m_rows, [to](Span row) { return row.start < to; });
  const int firstRow = static_cast<int>(first - m_rows.begin());
  const int endRow = static_cast<int>(end - m_rows.begin());
  // Before the loop, so that cells just freed can serve the rows that come in.
  RecycleOutside(firstRow, endRow);

  for (int row = firstRow; row < endRow; ++row) {
    if (std::ranges::find(m_shown, row, &Shown::row) != m_shown.end()) continue;
    // There are rows only after a reload with a source, so m_source is set here.
    Node* cell = m_source->GetCellView(row);
    // Recorded even when null, so that the source isn't asked for an empty row again while it
    // stays in sight.
    m_shown.push_back({row, cell});
    if (!cell) continue;
    const auto [start, size] = m_rows[row];
    IsVertical() ? Box(*cell).Fill().Top(size, start) : Box(*cell).Fill().Left(size, start);
    cell->Layout();
  }
}

}  // namespace ui
