#pragma once

// Forward declarations, so that a header can hold references to widgets without including them.

namespace engine {
class Animator;
class App;
class BoxCollider;
class Component;
class Graphic;
class Node;
class Painter;
class ParticleSystem;
class SpriteRenderer;
class Template;
}  // namespace engine

namespace ui {
class Box;
class Button;
class Canvas;
class Control;
class Image;
class InputField;
class RecyclingList;
class ScrollView;
class Slider;
class Text;
class Toggle;
}  // namespace ui
