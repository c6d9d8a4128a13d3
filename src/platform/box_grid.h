#pragma once

#include <cstdint>
#include <vector>

#include "platform/ids.h"

namespace platform {

class Instance;

/// Finds the instances near a rectangle without looking at the rest. Boxes are filed under the
/// cells they cover, in a grid that repeats across the plane, so any position has a cell.
class BoxGrid {
public:
    void clear();
    void add(Instance& instance, const Rect& box);

    /// Calls `visit` once for each instance whose filed box overlaps `area`.
    void for_each_overlapping(const Rect& area, auto&& visit) {
        if (entries_.empty()) return;
        ++search_;
        for_each_cell(area, [&](std::size_t cell) {
            for (int link = heads_[cell]; link != no_link; link = links_[link].next) {
                Entry& entry = entries_[links_[link].entry];
                if (entry.last_search == search_ || !entry.box.overlaps(area)) continue;
                entry.last_search = search_;
                visit(*entry.instance);
            }
        });
    }

private:
    static constexpr double cell_size = 64;
    static constexpr int side = 32;
    static constexpr int no_link = -1;

    struct Entry {
        Instance* instance;
        Rect box;
        std::uint64_t last_search;
    };

    struct Link {
        int entry;
        int next;
    };

    static void for_each_cell(const Rect& area, auto&& visit) {
        const auto cell = [](double pixel) {
            return std::int64_t{base::truncate(pixel / cell_size)};
        };
        const auto left = cell(area.left);
        const auto top = cell(area.top);
        const auto right = std::min(cell(area.right), left + side - 1);
        const auto bottom = std::min(cell(area.bottom), top + side - 1);
        for (auto y = top; y <= bottom; ++y) {
            for (auto x = left; x <= right; ++x) visit((y & (side - 1)) * side + (x & (side - 1)));
        }
    }

    std::vector<Entry> entries_;
    std::vector<Link> links_;
    std::vector<int> heads_;
    std::uint64_t search_ = 0;
};

}  // namespace platform
