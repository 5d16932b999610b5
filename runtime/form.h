// Forms: top-level windows that load hidden, show, hide and unload, with their controls; and the
// message loop, which ends when no form is loaded.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/control.h"
#include "runtime/surface.h"

namespace rt {

enum class BorderStyle { None, FixedSingle };

enum class MousePointer { Default = 0, Custom = 99 };

struct FormDesign {
    std::wstring caption;
    BorderStyle border = BorderStyle::None;
    bool showInTaskbar = true;
    int iconResource = 0;  // an ICON resource of the program, or 0 for none
    bool autoRedraw = false;
    COLORREF backColor = GetSysColor(COLOR_BTNFACE);
    bool keyboardNavigation = false;  // Tab and arrows move the focus between controls
    int width = 4800;                 // outer size when loaded, in twips
    int height = 3600;
};

// A control with a window of its own. Its parent hands back the notifications that the control
// sent (WM_COMMAND, WM_HSCROLL, WM_CTLCOLOR...), so that each control handles its own.
class WindowedControl : public Control {
public:
    ~WindowedControl() override;
    HWND hWnd() const { return hwnd_; }
    virtual bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The control that a window belongs to, once attached; null for any other window.
    static WindowedControl* From(HWND hwnd);

    void SetFocus();
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    bool Enabled() const;

    void SetWidth(std::int32_t width) override;
    void SetHeight(std::int32_t height) override;
    void SetLeft(std::int32_t left) override;
    void SetTop(std::int32_t top) override;

protected:
    // The control's bounds are kept in its container's units, starting from those it was made
    // with; ToPixels turns them into the pixels of the parent window.
    void Attach(HWND hwnd, std::int32_t left, std::int32_t top, std::int32_t width,
                std::int32_t height);
    void Destroy();
    virtual int ToPixelsX(std::int32_t v) const { return v; }
    virtual int ToPixelsY(std::int32_t v) const { return v; }

private:
    void Place();
    HWND hwnd_ = nullptr;
    std::int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// Finds the control that sent a notification to its container and lets it handle it.
bool ReflectToControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

class Form {
public:
    explicit Form(FormDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void Load();  // creates the window hidden, then its controls; nothing if already loaded
    void Show();  // modeless
    void Hide();
    void Unload();
    bool IsLoaded() const { return hwnd_ != nullptr; }
    HWND hWnd() const { return hwnd_; }

    // Outer position and size, in twips.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);
    void SetWindowState(int state);  // 0 normal, 1 minimised, 2 maximised

    // The client area, in pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // The persistent image (autoRedraw forms): drawing goes here, Refresh shows it.
    HDC hDC() const { return surface_.hDC(); }
    const Surface& Image() const { return surface_; }
    void Refresh();
    void SetBackColor(COLORREF colour);

    void SetMousePointer(MousePointer pointer) { pointer_ = pointer; UpdateCursor(); }
    void SetMouseIcon(HCURSOR icon) { mouseIcon_ = icon; UpdateCursor(); }

    std::function<void()> Click;

    static int LoadedCount();

protected:
    virtual void CreateControls() {}
    // Form-specific messages; return true when handled.
    virtual bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void Unloaded();
    void MoveTo(int x, int y, int width, int height);
    RECT OuterRect() const;
    void UpdateCursor();

    FormDesign design_;
    HWND hwnd_ = nullptr;
    Surface surface_;
    COLORREF backColor_;
    HBRUSH backBrush_ = nullptr;
    MousePointer pointer_ = MousePointer::Default;
    HCURSOR mouseIcon_ = nullptr;
    bool buttonDown_ = false;
};

// Runs until no form is loaded: the program's life after Main has returned.
void RunMessageLoop();

}  // namespace rt
