/*
 * Finds an object's name by searching a table built from the same list as the constants in
 * `Object`, so the two stay in step.
 */
#include "world/objects.h"

#include <utility>

namespace world {
namespace {

constexpr std::pair<platform::ObjectId, std::string_view> names[] = {
#define OBJECT(name, number) {Object::name, #name},
#include "world/objects.inc"
#undef OBJECT
};

}  // namespace

std::string_view object_name(platform::ObjectId object) {
    for (const auto& [id, name] : names) {
        if (id == object) return name;
    }
    return {};
}

}  // namespace world
