#include "world/objects.h"

namespace world {

std::string_view object_name(platform::ObjectId object) {
    switch (platform::to_number(object)) {
#define OBJECT(name, number) \
    case number: return #name;
#include "world/objects.inc"
#undef OBJECT
        default: return {};
    }
}

}  // namespace world
