#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/lobby/ShopTab.h"
#include "support/WorldFixture.h"

namespace {

struct PriceCase {
    std::vector<int> prices;
    const char* problem;  // a fragment of the content error, or empty for none about prices
};

bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
    for (const std::string& problem : problems) {
        if (problem.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class ShopTabTest : public testing_support::WorldFixture {};

// A tab without prices would give parts away and a negative one would pay the player: both are content
// errors that keep the game from starting.
TEST_F(ShopTabTest, MissingOrNegativePricesAreContentErrors) {
    const PriceCase cases[] = {
        {{}, "at least one price"},
        {{30, -5}, "unlockPrices/1 is -5"},
        {{-1}, "unlockPrices/0 is -1"},
        {{0, 30, 100}, ""},
    };
    for (const PriceCase& price : cases) {
        auto* tab = scene().CreateObject("Tab").AddComponent<game::ShopTab>();
        tab->unlockPrices = price.prices;
        std::vector<std::string> problems;
        tab->CheckContent(problems);
        SCOPED_TRACE(price.problem);
        if (*price.problem != '\0') {
            EXPECT_TRUE(Mentions(problems, price.problem));
        } else {
            EXPECT_FALSE(Mentions(problems, "price"));
        }
        EXPECT_TRUE(Mentions(problems, "catalogue")) << "nor is a tab without its catalogue any good";
    }
}

}  // namespace
