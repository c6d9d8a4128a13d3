/*
 * Mirrors what the service defines and reports, in two rosters keyed by short name. Definition
 * messages fill a roster, while later messages carry only an id, which has to be led back to a
 * record before its value can change. Calls from the game go the other way: they look a record up
 * by name, change it at once and then send its id. Logout empties the rosters, so names read as
 * unknown until they are defined again.
 */
#include "client/achievements.h"

namespace client {
namespace {

// The short name is both the key and a field, so that a lookup by position can give the name back.
// The value is not passed and starts at 0.
void define(Roster<std::string, Feat>& records, std::uint32_t id, std::string_view text,
            std::string_view short_name) {
    records.add(std::string(short_name), {id, std::string(text), std::string(short_name)});
}

}  // namespace

Achievements::Achievements(Core& core, const Reports& reports) : core_(core) {
    core.connection.on(wire::MSG_ACHIEVEMENT_DEF, [this](std::uint32_t id, std::string_view text,
                                                         std::string_view short_name) {
        define(achievement_, id, text, short_name);
        // An id that is already in the map keeps the name it has.
        achievement_idmap2_.try_emplace(id, short_name);
        core_.diagnostics.note("Achievement: ", short_name, " => ", text);
    });
    core.connection.on(wire::MSG_ACHIEVEMENT_REACH, [this](std::uint32_t id) { on_reached(id); });
    // The handler holds a reference to `reports`, which must therefore outlive the handling of
    // actions.
    core.actions.on(ACTION_ACHIEVEMENT, [&reports](const Action& action) {
        reports.show(REPORT_ACHIEVEMENT, join("Achievement unlocked: ", action.value(0)));
    });
    core.logged_out.listen([this] { achievement_.clear(); });
}

std::string_view Achievements::orx_achievement_find(int n) const {
    return text_field(achievement_.at(n), &Feat::short_name);
}

std::string_view Achievements::orx_achievement_description(std::string_view short_name) const {
    return text_field(achievement_.find(short_name), &Feat::text);
}

bool Achievements::orx_achievement_isreached(std::string_view short_name) const {
    // The value serves as a flag here: 0 until reached, then 1.
    return field_or(achievement_.find(short_name), &Feat::value, 0) != 0;
}

// An unknown name changes nothing and sends nothing. Reaching the same achievement twice sends the
// message twice.
void Achievements::orx_achievement_reach(std::string_view short_name) {
    if (Feat* achievement = achievement_.find(short_name)) {
        achievement->value = 1;
        core_.connection.send(wire::MSG_ACHIEVEMENT_REACH, achievement->id);
    }
}

// Updates the record without sending, so a message from the service is not answered with another.
void Achievements::on_reached(std::uint32_t id) {
    const auto named = achievement_idmap2_.find(id);
    if (named == achievement_idmap2_.end()) return;
    // The name can be known while its record is gone, since logout clears the roster but not the
    // map of ids.
    if (Feat* achievement = achievement_.find(named->second)) {
        achievement->value = 1;
        core_.diagnostics.note("Achievement ", named->second, " has been reached");
    }
}

Statistics::Statistics(Core& core) : core_(core) {
    core.connection.on(wire::MSG_STATISTIC_DEF, [this](std::uint32_t id, std::string_view text,
                                                       std::string_view short_name) {
        define(stat_, id, text, short_name);
    });
    core.connection.on(wire::MSG_STATISTIC, [this](std::uint32_t id, double value) {
        // The roster is keyed by name, so finding an id means going through the records one by
        // one.
        const auto found = std::ranges::find(stat_.in_order(), id, &Feat::id);
        if (found == stat_.in_order().end()) {
            core_.diagnostics.log("Unknown statistic received");
        } else {
            (*found)->value = value;
        }
    });
    core.logged_out.listen([this] { stat_.clear(); });
}

std::string_view Statistics::orx_statistic_find(int n) const {
    return text_field(stat_.at(n), &Feat::short_name);
}

std::string_view Statistics::orx_statistic_description(std::string_view short_name) const {
    return text_field(stat_.find(short_name), &Feat::text);
}

double Statistics::orx_statistic_get(std::string_view short_name) const {
    return field_or(stat_.find(short_name), &Feat::value, 0);
}

void Statistics::orx_statistic_set(std::string_view short_name, double value) {
    if (Feat* statistic = stat_.find(short_name)) {
        statistic->value = value;
        core_.connection.send(wire::MSG_STATISTIC, statistic->id, value);
    }
}

}  // namespace client
