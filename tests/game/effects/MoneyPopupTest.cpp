#include <gtest/gtest.h>

#include "EffectsWorld.h"

namespace {

using effectstest::EffectsWorld;
using effectstest::kFrame;

TEST(MoneyPopups, EachAmountShowsItsOwnPicture) {
    EffectsWorld fx;
    const int amounts[] = {3, 5, 10, 20, 50, 80};
    for (int t = 0; t < 6; ++t) {
        fx.popups().spawn(amounts[t], 0, 0);
        const CCAddMoney& m = *fx.popups().popups().back();
        EXPECT_EQ(m.amountType, t);
        EXPECT_EQ(m.frameList->frames[0]->image, fx.world->rewardImages[2 + t]) << amounts[t];
    }
    fx.popups().spawn(7, 0, 0);  // no picture for it: nothing shows
    EXPECT_EQ(fx.popups().popups().size(), 6u);
}

// At 60 updates a second: a 0.03 s pause, then 50 px/s; gone on the first update after 0.7 s.
TEST(MoneyPopups, APopupRisesAboutTwentyFourPixelsInHalfASecondAndLastsSevenTenths) {
    EffectsWorld fx;
    fx.popups().spawn(10, 0, 0);
    const CCAddMoney& m = *fx.popups().popups()[0];
    for (int n = 0; n < 30; ++n) fx.popups().update(kFrame);
    EXPECT_NEAR(m.y, 24.0f, 0.5f);
    EXPECT_FLOAT_EQ(m.x, 0.0f);
    int more = 0;
    while (!fx.popups().popups().empty() && more < 100) {
        fx.popups().update(kFrame);
        ++more;
    }
    EXPECT_EQ(30 + more, 43);  // 43/60 s is the first step past 0.7 s
}

TEST(MoneyPopups, APopupLeavingThePlayfieldIsRetired) {
    EffectsWorld fx;
    fx.popups().spawn(5, 0, 400);
    int updates = 0;
    while (!fx.popups().popups().empty() && updates < 100) {
        fx.popups().update(kFrame);
        ++updates;
    }
    EXPECT_EQ(updates, 6);  // 400 + 5 * 50/60 > 404; earlier steps stay at or below
}

}  // namespace
