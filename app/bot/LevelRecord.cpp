/*
 * Turns a level record into a JSON object by walking one table of field names and writer
 * functions. LevelReport runs each writer on the record, and LevelReportFields hands out the same
 * table. The ordered JSON type keeps insertion order, so moving a row in the table moves the key
 * in the report.
 */
#include "app/bot/LevelRecord.h"

namespace app {
namespace {

// Starts from an explicit array so that a level with no purchases is written as an empty list and
// not as null.
nlohmann::ordered_json Bought(const std::vector<Purchase>& purchases) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Purchase& purchase : purchases) {
        list.push_back(
            {{"catalogue", purchase.catalogue}, {"index", purchase.index}, {"price", purchase.price}});
    }
    return list;
}

using Json = nlohmann::ordered_json;

// The lambdas capture nothing, so they convert to the plain function pointers the field type
// holds. A writer can therefore use only the record it is given.
constexpr LevelReportField Fields[] = {
    {"level", [](const LevelRecord& r) { return Json(r.level); }},
    {"number", [](const LevelRecord& r) { return Json(r.number); }},
    {"result", [](const LevelRecord& r) { return Json(r.result); }},
    {"seconds", [](const LevelRecord& r) { return Json(r.seconds); }},
    {"shots", [](const LevelRecord& r) { return Json(r.shots); }},
    {"hits", [](const LevelRecord& r) { return Json(r.hits); }},
    {"headshots", [](const LevelRecord& r) { return Json(r.headshots); }},
    {"kills", [](const LevelRecord& r) { return Json(r.kills); }},
    {"healthLeft", [](const LevelRecord& r) { return Json(r.healthLeft); }},
    {"coins", [](const LevelRecord& r) { return Json(r.coins); }},
    {"propShots", [](const LevelRecord& r) { return Json(r.propShots); }},
    {"propKills", [](const LevelRecord& r) { return Json(r.propKills); }},
    {"gun",
     [](const LevelRecord& r) {
         return Json{{"GunId", r.gun.GunId}, {"AimId", r.gun.AimId}, {"PowerId", r.gun.PowerId}};
     }},
    {"bought", [](const LevelRecord& r) { return Bought(r.bought); }},
    {"wallet", [](const LevelRecord& r) { return Json(r.wallet); }},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const LevelReportField> LevelReportFields() {
    return Fields;
}

nlohmann::ordered_json LevelReport(const LevelRecord& record) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    for (const LevelReportField& field : Fields) {
        entry[field.name] = field.write(record);
    }
    return entry;
}

}  // namespace app
