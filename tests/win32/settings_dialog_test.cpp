// The settings dialog on the real controls: the fill, the live labels and swatch, OK and cancel.
#include <gtest/gtest.h>

#include "app/m_main.h"
#include "runtime/services.h"
#include "settings/frm_set.h"
#include "tests/support/memory_profile.h"
#include "tests/support/scripted_random.h"

namespace {

SettingsValues Loaded(std::int32_t type, std::int32_t speed, std::array<std::int32_t, CatKindCount> num,
                      std::array<std::int32_t, 3> colour)
{
    SettingsValues s;
    s.SaverType = type;
    s.SaverSpeed = speed;
    s.Num = num;
    s.Color = colour;
    return s;
}

class SettingsDialog : public testing::Test {
protected:
    void Show(const SettingsValues& loaded)
    {
        program.SaverSettings = loaded;
        program.ShowSettings();
        ASSERT_TRUE(program.frmSet && program.frmSet->IsLoaded());
    }
    FrmSet& Form() { return *program.frmSet; }
    void TearDown() override
    {
        if (program.frmSet) {
            program.frmSet->Unload();
        }
    }

    ScriptedRandom random;
    MemoryProfile profile;
    M_Main program{random, profile};
};

TEST_F(SettingsDialog, FillWritesLabelsTotalAndSliders)
{
    Show(Loaded(ColourBackground, 5, {1, 5, 0, 12, 1, 1, 1, 1, 1, 1, 50}, {0, 0, 0}));
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数：1");
    EXPECT_EQ(Form().Label1[1].Caption(), L"種不明の出現数： 5");
    EXPECT_EQ(Form().Label1[2].Caption(), L"アビシニアンの出現数： 0");
    EXPECT_EQ(Form().Label1[3].Caption(), L"アメショーの出現数： 12");
    EXPECT_EQ(Form().Label1[10].Caption(), L"ヒマラヤンの出現数： 50");
    EXPECT_EQ(Form().Label1[SpeedIndex].Caption(), L"移動速度： 5");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 74");
    EXPECT_EQ(Form().HScroll1[3].Value(), 12);
    EXPECT_EQ(Form().HScroll1[SpeedIndex].Value(), 5);
}
}  // namespace
