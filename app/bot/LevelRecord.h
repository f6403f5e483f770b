#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "game/common/GunData.h"

namespace app {

// A part bought in the shop: the catalogue's stored list, the part's index and what it cost.
struct Purchase {
    std::string catalogue;
    int index = 0;
    int price = 0;
};

// One level as it was played, from play starting to its result panel's button.
struct LevelRecord {
    int level = 0;   // the stored level counter when it started
    int number = 0;  // its place in the catalogue
    std::string result;
    double seconds = 0.0;  // game time from the start of play to the result
    int shots = 0;
    int hits = 0;
    int headshots = 0;
    int kills = 0;          // opponents that died, throwers and bosses
    double healthLeft = 0;  // the player's health when the result came
    int coins = 0;          // what the wallet gained
    int propShots = 0;
    int propKills = 0;
    game::GunData gun;             // the gun it was played with, as stored when play started
    std::vector<Purchase> bought;  // in the lobby before it
    int wallet = 0;                // stored once it was over
};

// A field of a level's entry in the report: its name and how it is written from the record.
struct LevelReportField {
    const char* name;
    nlohmann::ordered_json (*write)(const LevelRecord& record);
};

// Every field of a level's entry, in the order written. The report and the command line's help both
// read this list, so the help names what the report holds.
std::span<const LevelReportField> LevelReportFields();

// A level's entry in the report.
nlohmann::ordered_json LevelReport(const LevelRecord& record);

}  // namespace app
