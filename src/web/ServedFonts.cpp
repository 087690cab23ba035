/*
 * Works out which font files the browser page may download for a layout. fontsForLayout walks the
 * column looks and then the heading looks, skipping a family and weight already taken. For each
 * new pair, fontFileFor asks fontconfig for the file the machine would use, and fontMayBeServed
 * keeps it only if it is a TrueType or OpenType file whose embedding flags allow it. The order of
 * the result is the index each font is served under.
 */
#include "ServedFonts.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// The family the display really draws: the first installed substitute of a missing family.
QString drawnFamily(const QString& family)
{
    // An installed family is used as it is; otherwise the first installed substitute from Qt's
    // table, else the name unchanged for fontconfig to resolve.
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString& substitute : QFont::substitutes(family))
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    return family;
}

bool isWebFontFile(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Only the suffix is checked, in any case; other formats are never served.
    return suffix == u"ttf" || suffix == u"otf";
}

} // namespace

QString fontFileFor(const QString& family, bool bold)
{
    const QByteArray name = drawnFamily(family).toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    // Weight and upright slant narrow the match to the regular or bold face the display draws.
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitution steps fill in the pattern, as fontconfig needs before FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString file;
    FcChar8* path = nullptr;
    // The path points into the match, so it is copied before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = QString::fromUtf8(reinterpret_cast<const char*>(path));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

bool fontMayBeServed(const QString& file)
{
    if (!isWebFontFile(file))
        return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    bool allowed = false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, QFile::encodeName(file).constData(), 0, &face) == 0) {
        const FT_UShort flags = FT_Get_FSType_Flags(face);
        // A face marked restricted-licence or bitmap-only is refused; a file FreeType cannot open
        // leaves allowed false.
        allowed = !(flags & (FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING | FT_FSTYPE_BITMAP_EMBEDDING_ONLY));
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return allowed;
}

QList<ServedFont> fontsForLayout(const ListLayout& layout)
{
    QList<ServedFont> fonts;
    auto add = [&fonts](const CellLook& look) {
        for (const ServedFont& font : fonts)
            if (font.family == look.family && font.bold == look.bold)
                return;
        // A pair with no file or a refused file is not recorded, so it is looked up again if it
        // comes up later in the layout.
        const QString file = fontFileFor(look.family, look.bold);
        if (!file.isEmpty() && fontMayBeServed(file))
            fonts.append({look.family, look.bold, file});
    };
    for (const CellLook& look : layout.columns)
        add(look);
    for (const HeadingCell& cell : layout.heading)
        add(cell.look);
    return fonts;
}
