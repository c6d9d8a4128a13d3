/*
 * Finds an installed font through fontconfig, opens it with SDL_ttf and serves advances and glyph
 * pictures from it. Nothing is opened until a line height, an advance or a glyph is asked for. One
 * face then serves all sizes, so measuring and rasterising go through `face_at`, which sets the
 * size first. Advances are cached by character, pictures by size and character. Without a face,
 * heights and advances are 0 and glyphs are empty.
 */
#include <map>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/font.h"
#include "platform/sdl/sdl.h"

namespace platform {
namespace {

using FacePtr = sdl::Owned<TTF_Font, TTF_CloseFont>;
using PatternPtr = sdl::Owned<FcPattern, FcPatternDestroy>;

const FcChar8* fc_text(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

FacePtr open_best_match(const SystemFont& font, int pixel_size) {
    const PatternPtr wanted(FcPatternCreate());
    if (!font.family.empty()) {
        FcPatternAddString(wanted.get(), FC_FAMILY, fc_text(font.family.c_str()));
    }
    // Families are tried in the order they were added, so this one counts only after the family
    // asked for.
    FcPatternAddString(wanted.get(), FC_FAMILY, fc_text("DejaVu Sans"));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Fontconfig wants both substitutions done before a match, the configured rules first and the
    // defaults after them.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    // The path belongs to `match`, which must therefore live until the face is open.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    int index = 0;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);

    FacePtr face(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), pixel_size, index));
    if (!face) return {};
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    // The best match may be upright although italic was asked for; SDL_ttf then slants it itself.
    if (font.italic && slant == FC_SLANT_ROMAN) TTF_SetFontStyle(face.get(), TTF_STYLE_ITALIC);
    return face;
}

/// Measures at its own size, and rasterises each glyph at the size at which it will be seen.
class OutlineFont final : public Font {
public:
    // Points become pixels at 96 to the inch, so 12 points give 16 pixels.
    explicit OutlineFont(const SystemFont& font)
        : font_(font), pixel_size_(whole_size(font.size * 96 / 72)), set_size_(pixel_size_) {}

    ~OutlineFont() override {
        // A face must be closed before SDL_ttf shuts down, and as a member it would go after it.
        face_.reset();
        if (opened_) TTF_Quit();
    }

    double size() const override { return font_.size; }

    double line_height() override {
        open();
        return line_height_;
    }

    double advance(char32_t character) override {
        if (!open()) return 0;
        // A new entry starts at 0 and stays so if the metrics cannot be read.
        const auto [entry, is_new] = advances_.try_emplace(shown_as(character));
        if (is_new) {
            TTF_GlyphMetrics32(face_at(pixel_size_), entry->first, nullptr, nullptr, nullptr,
                               nullptr, &entry->second);
        }
        return entry->second;
    }

    Glyph glyph(char32_t character, double resolution) override {
        character = shown_as(character);
        if (!open() || character == ' ') return {};
        const int size = whole_size(pixel_size_ * resolution);
        // Glyphs point into this map, whose nodes stay where they are as it grows. A failed raster
        // is kept too, as an empty picture.
        const auto [entry, is_new] = rasters_.try_emplace({size, character});
        Raster& raster = entry->second;
        if (is_new) raster = rasterise(character, size);

        // Within the rounding of the size, an unscaled copy looks better than an exact one.
        const double drawn_at = static_cast<double>(size) / pixel_size_;
        // At 16 pixels and a resolution of 1.28, the wanted 20.48 becomes 20, which is near
        // enough, so 1.28 is reported. At a resolution of 20, the wanted 320 is cut to 256, and
        // the real 16 is reported.
        const bool near_enough = std::abs(pixel_size_ * resolution - size) <= 0.5;
        return {&raster.picture, Rect::at({}, raster.picture.size().vec()), raster.origin,
                near_enough ? resolution : drawn_at};
    }

private:
    struct Raster {
        Picture picture;
        Vec2 origin;
    };

    static int whole_size(double pixels) { return std::clamp(base::nearest(pixels), 4, 256); }

    char32_t shown_as(char32_t character) const {
        return character < font_.first || character > font_.last ? ' ' : character;
    }

    bool open() {
        // The font is looked up once, even if none is found; only a failed `TTF_Init` is tried
        // again.
        if (!opened_ && TTF_Init() == 0) {
            opened_ = true;
            face_ = open_best_match(font_, pixel_size_);
            // The list of installed fonts is large, and needed only for that one look.
            FcFini();
            if (face_) line_height_ = TTF_FontHeight(face_.get());
        }
        return face_ != nullptr;
    }

    TTF_Font* face_at(int size) {
        if (std::exchange(set_size_, size) != size) TTF_SetFontSize(face_.get(), size);
        return face_.get();
    }

    Raster rasterise(char32_t character, int size) {
        TTF_Font* face = face_at(size);
        const sdl::SurfacePtr surface(
            TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
        if (!surface) return {};
        // The picture grows to the left and upward for a glyph that overhangs there.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
        // A left edge of -2 gives an overhang of 2, and so does a top of 20 over an ascent of 18;
        // a glyph inside its cell gives 0.
        const Size overhang{std::max(-left, 0), std::max(top - TTF_FontAscent(face), 0)};
        return {sdl::to_image(*surface), overhang.vec()};
    }

    SystemFont font_;
    int pixel_size_;
    int set_size_;
    bool opened_ = false;
    FacePtr face_;
    int line_height_ = 0;
    std::unordered_map<char32_t, int> advances_;
    std::map<std::pair<int, char32_t>, Raster> rasters_;
};

}  // namespace

std::unique_ptr<Font> make_system_font(const SystemFont& font) {
    return std::make_unique<OutlineFont>(font);
}

}  // namespace platform
