// M_Main: the program's procedures and the shared state they work on, one instance per run.
#pragma once

#include <cstdint>
#include <memory>

#include "app/main_state.h"
#include "preview/frm_prev.h"
#include "runtime/profile.h"
#include "runtime/random.h"
#include "saver/form1.h"

class FrmSet;

class M_Main : public MainState {
public:
    M_Main(rt::Random& random, rt::Profile& profile);
    ~M_Main();
    M_Main(const M_Main&) = delete;
    M_Main& operator=(const M_Main&) = delete;

    // Start-up and settings.
    void Main();
    void LoadSettings();
    bool SaveSettings();  // false when the system refused a write

    // Saver screen.
    void StartSaver();
    void InitScene();
    void SpawnCats();
    void SaverStep(const std::int16_t& ForceExit);
    void DrawFrame();
    void DrawCat(const std::int32_t& CatIdx, const std::int32_t& PatNo, const std::int32_t& CellNo,
                 const std::int32_t& CellW, const std::int32_t& CellH, const std::int32_t& Mirror);
    saver::Form1 Form1;

    // Settings dialog.
    void ShowSettings();
    void CloseSettings(const std::int16_t& ButtonIndex);  // 0 OK, any other cancel
    std::unique_ptr<FrmSet> frmSet;

    // Preview pane.
    void ShowPreview();
    FrmPrev frmPrev;

    GrobalState M_Grobal;

private:
    void ReadCaretAndCursor();  // GetCaretPos into CurCaret, then GetCursorPos into CurCursor
    void StartPreview(const std::wstring& command);

    rt::Random& random_;
    rt::Profile& profile_;
};
