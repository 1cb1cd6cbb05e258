#pragma once
// The widget toolkit's classes, declared for headers that only hold pointers or references to them.
namespace kt::engine::ui {
class BoxCollider;
class RenderTexture;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UIAtlas;
class UIButton;
class UICamera;
class UIGrid;
class UIInput;
class UILabel;
class UIPanel;
class UIProgressBar;
class UIRoot;
class UIScrollBar;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
class UITweener;
class UIWidget;
} // namespace kt::engine::ui
