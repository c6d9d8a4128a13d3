/*
 * Files boxes under the cells they cover, one linked list per cell; clear() must run before the
 * first add(), as it sizes heads_.
 */
#include "platform/box_grid.h"

#include <utility>

namespace platform {

void BoxGrid::clear() {
    entries_.clear();
    links_.clear();
    heads_.assign(side * side, no_link);
}

void BoxGrid::add(Instance& instance, const Rect& box) {
    if (box.empty()) return;
    const auto entry = static_cast<int>(entries_.size());
    entries_.push_back({&instance, box, search_});
    for_each_cell(box, [&](std::size_t cell) {
        // The cell's former head becomes the new link's next.
        links_.push_back({entry, std::exchange(heads_[cell], static_cast<int>(links_.size()))});
    });
}

}  // namespace platform
