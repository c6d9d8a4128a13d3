#include "soak/gauges.h"

#include <algorithm>

#include <fmt/core.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {
namespace {

struct Gauge {
    std::string_view name;
    /// How much higher a late median may be than an early one.
    std::size_t allowance;
};

/// In the order of a reading. The heap covers every table that has no gauge of its own. Its
/// allowance is for chat histories that are still filling and buffers that meet a bigger fight; a
/// game that leaks four bytes a frame exceeds it in an hour.
constexpr std::array<Gauge, Gauges::count> gauges{{
    {"heap KiB", 1536},
    {"instances", 600},
    {"sync records", 40},
    {"save bytes", 1500},
    {"service instances", 25},
    {"unsaved rows", 20},
}};

/// What is allocated, as opposed to resident: the sanitizer holds on to much that was freed.
std::size_t heap_bytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::vector<std::size_t> sorted_column(const auto& readings, std::size_t gauge) {
    std::vector<std::size_t> values;
    for (const auto& reading : readings) values.push_back(reading[gauge]);
    std::ranges::sort(values);
    return values;
}

std::size_t median(const std::vector<std::size_t>& sorted) {
    return sorted.at(sorted.size() / 2);
}

}  // namespace

Gauges::Gauges(int readings) {
    readings_.reserve(readings);
}

void Gauges::read(std::span<games::Member* const> games, const service::Census& service) {
    std::size_t instances = 0;
    std::size_t records = 0;
    std::size_t saves = 0;
    for (games::Member* game : games) {
        instances += game->stage().count();
        records += game->client().instances.Xandor_instanceN();
        saves += game->client().storage.orx_ini_player_size();
    }
    readings_.push_back({heap_bytes() / 1024, instances, records, saves, service.instances.size(),
                         service.unsaved_rows});
}

std::string Gauges::heading() {
    std::string text;
    for (const Gauge& gauge : gauges) text += fmt::format("{:>19}", gauge.name);
    return text;
}

std::string Gauges::row() {
    const auto fresh = std::span(readings_).subspan(std::exchange(reported_, readings_.size()));
    std::string text;
    for (std::size_t gauge = 0; gauge < count; ++gauge) {
        const std::vector<std::size_t> values = sorted_column(fresh, gauge);
        text += fmt::format("{:>19}", fmt::format("{} ({})", median(values), values.back()));
    }
    return text;
}

std::vector<std::string> Gauges::still_growing() const {
    const std::span all(readings_);
    const std::size_t quarter = all.size() / 4;
    std::vector<std::string> faults;
    for (std::size_t gauge = 0; gauge < count; ++gauge) {
        const std::size_t early = median(sorted_column(all.subspan(quarter, quarter), gauge));
        const std::size_t late = median(sorted_column(all.last(quarter), gauge));
        if (late <= early + gauges[gauge].allowance) continue;
        faults.push_back(fmt::format("{} went from {} to {}", gauges[gauge].name, early, late));
    }
    return faults;
}

}  // namespace soak
