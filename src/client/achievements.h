// The achievements and the statistics that the service defines after a login. A game names them by
// their short names; what it sets holds at once. What is unknown reads as 0 or "".
#pragma once

#include "client/reports.h"
#include "client/roster.h"

namespace client {

struct Feat {
    std::uint32_t id = 0;
    std::string text;
    std::string short_name;
    double value = 0;
};

class Achievements : base::Pinned {
public:
    Achievements(Core& core, const Reports& reports);

    int orx_achievement_count() const { return achievement_.size(); }
    std::string_view orx_achievement_find(int n) const;
    std::string_view orx_achievement_description(std::string_view short_name) const;
    bool orx_achievement_isreached(std::string_view short_name) const;
    void orx_achievement_reach(std::string_view short_name);

private:
    void on_reached(std::uint32_t id);

    Core& core_;
    Roster<std::string, Feat> achievement_;
    std::map<std::uint32_t, std::string> achievement_idmap2_;
};

class Statistics : base::Pinned {
public:
    explicit Statistics(Core& core);

    int orx_statistic_count() const { return stat_.size(); }
    std::string_view orx_statistic_find(int n) const;
    std::string_view orx_statistic_description(std::string_view short_name) const;
    double orx_statistic_get(std::string_view short_name) const;
    void orx_statistic_set(std::string_view short_name, double value);

private:
    Core& core_;
    Roster<std::string, Feat> stat_;
};

}  // namespace client
