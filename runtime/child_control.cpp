// Child controls: creation in focus order, twips or pixels, captions and fonts.
#include "runtime/child_control.h"

#include "runtime/rounding.h"
#include "runtime/services.h"
#include "runtime/surface.h"

namespace rt {

namespace {

// Identifiers start above IDOK and IDCANCEL, so that Enter and Escape press no control: the
// dialog has neither a default nor a cancel button.
int NextControlId()
{
    // One counter serves all controls, so identifiers are not reused; the first handed out is
    // 1001.
    static int id = 1000;
    return ++id;
}

std::wstring DialogFontFace()
{
    LOGFONTW lf{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    return lf.lfFaceName;
}

}  // namespace

ChildControl::~ChildControl()
{
    // The window goes before the font, so that it does not outlive a font it still uses.
    Destroy();
    ReleaseFont();
}

void ChildControl::Create(const Container& container, const wchar_t* className,
                          const std::wstring& text, DWORD style, DWORD exStyle,
                          const Bounds& bounds)
{
    // Lets Create be called again: the earlier window goes first, while font_ is kept and applied
    // to the new one.
    Destroy();
    units_ = container.units;
    HWND hwnd = CreateWindowExW(exStyle, className, text.c_str(),
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                                container.hwnd,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())),
                                GetModuleHandleW(nullptr), nullptr);
    // The focus order and the drawing order follow the order of creation.
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Attach(hwnd, bounds.left, bounds.top, bounds.width, bounds.height);
    ApplyFont();
}

int ChildControl::ToPixelsX(std::int32_t v) const
{
    if (units_ == ContainerUnits::Pixels) {
        return v;
    }
    // With 15 twips to the pixel, 120 becomes 8; a quotient with no rounded value becomes 0.
    return RoundToInt32(v / static_cast<double>(Screen::TwipsPerPixelX())).value_or(0);
}

int ChildControl::ToPixelsY(std::int32_t v) const
{
    if (units_ == ContainerUnits::Pixels) {
        return v;
    }
    return RoundToInt32(v / static_cast<double>(Screen::TwipsPerPixelY())).value_or(0);
}

void ChildControl::SetCaption(const std::wstring& text) { SetWindowTextW(hWnd(), text.c_str()); }

std::wstring ChildControl::Caption() const
{
    // The extra character is room for the terminating null that GetWindowTextW writes; the resize
    // then trims the text to the count really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hWnd())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hWnd(), text.data(), static_cast<int>(text.size()))));
    return text;
}

void ChildControl::SetFont(const FontDesign& font)
{
    // Stored even when there is no window yet, since Create applies it later.
    font_ = font;
    ApplyFont();
}

void ChildControl::SetFontSize(float points)
{
    font_.points = points;
    ApplyFont();
}

void ChildControl::ApplyFont()
{
    if (!hWnd()) {
        return;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    LOGFONTW lf{};
    // A negative height asks for the character height without internal leading: 8 points at 96 dpi
    // is 10.67, so -11.
    lf.lfHeight = -RoundToInt32(static_cast<double>(font_.points) * dpi / 72).value_or(0);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = font_.charset;
    const std::wstring face = font_.face.empty() ? DialogFontFace() : font_.face;
    // copy adds no terminator; stopping one short leaves the last zero of the cleared structure in
    // place.
    face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    HFONT created = CreateFontIndirectW(&lf);
    if (!created) {
        // On failure the control keeps its present font.
        return;
    }
    CountGdiObject(1);
    // The control must have the new font before the old one is deleted, because WM_SETFONT does
    // not take ownership.
    SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    ReleaseFont();
    fontHandle_ = created;
}

void ChildControl::ReleaseFont()
{
    if (fontHandle_) {
        DeleteObject(fontHandle_);
        CountGdiObject(-1);
        // Cleared so that a second call neither deletes nor counts the font twice.
        fontHandle_ = nullptr;
    }
}

}  // namespace rt
