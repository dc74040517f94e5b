// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardlayout.h"

#include <QList>
#include <QStringView>

#ifdef PAUSARO_HAVE_XKBCOMMON
#include <xkbcommon/xkbcommon.h>
#endif

namespace pausaro::desktop {

namespace {

// Finds what a character's key types bare by searching a compiled keymap from character back to
// key. The constructor stores the keymap in m_keymap only when it compiled, so a null m_keymap
// means no layout and a set one can be searched without further checks. Text is split into code
// points, and each goes through the one-character normalise(), which asks m_cache before it
// searches.
char32_t upper(char32_t c)
{
    return QChar::toUpper(c);
}

} // namespace

#ifdef PAUSARO_HAVE_XKBCOMMON
struct KeyboardLayout::Keymap
{
    xkb_context *context = nullptr;
    xkb_keymap *keymap = nullptr;
    ~Keymap()
    {
        if (keymap)
            xkb_keymap_unref(keymap);
        if (context)
            xkb_context_unref(context);
    }

    // The unshifted code point of the key that types `c`, or 0 when no key of the keymap does.
    char32_t unshifted(char32_t c) const
    {
        const xkb_keysym_t wanted = xkb_utf32_to_keysym(c);
        if (wanted == XKB_KEY_NoSymbol)
            return 0;
        const xkb_keycode_t first = xkb_keymap_min_keycode(keymap);
        const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap);
        // The lowest layout and level that types it, as a person would reach for it.
        for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
            // Levels lie outside the key loop, so a key that types the character bare beats a
            // lower keycode that needs Shift.
            for (xkb_level_index_t level = 0; level < 4; ++level) {
                for (xkb_keycode_t key = first; key <= last; ++key) {
                    if (level >= xkb_keymap_num_levels_for_key(keymap, key, layout))
                        continue;
                    const xkb_keysym_t *syms = nullptr;
                    const int n = xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms);
                    if (n != 1 || syms[0] != wanted)
                        continue;
                    const xkb_keysym_t *base = nullptr;
                    if (xkb_keymap_key_get_syms_by_level(keymap, key, layout, 0, &base) != 1)
                        return 0;
                    // On a French layout '1' sits on level 1 of a key whose level 0 is '&', so '1'
                    // gives '&'. A base symbol without a code point, such as a dead key, gives 0.
                    return xkb_keysym_to_utf32(base[0]);
                }
            }
        }
        return 0;
    }
};
#else
struct KeyboardLayout::Keymap
{
    char32_t unshifted(char32_t) const { return 0; }
};
#endif

KeyboardLayout::KeyboardLayout() = default;

KeyboardLayout::KeyboardLayout(const KeymapNames &names)
{
#ifdef PAUSARO_HAVE_XKBCOMMON
    if (names.layout.isEmpty())
        return;
    auto keymap = std::make_unique<Keymap>();
    keymap->context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!keymap->context)
        return;
    xkb_context_set_log_level(keymap->context, XKB_LOG_LEVEL_CRITICAL);
    const QByteArray rules = names.rules.toUtf8(), model = names.model.toUtf8(), layout = names.layout.toUtf8(),
                     variant = names.variant.toUtf8(), options = names.options.toUtf8();
    const auto orNull = [](const QByteArray &b) { return b.isEmpty() ? nullptr : b.constData(); };
    const xkb_rule_names rmlvo{orNull(rules), orNull(model), orNull(layout), orNull(variant), orNull(options)};
    keymap->keymap = xkb_keymap_new_from_names(keymap->context, &rmlvo, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // If compiling failed, the local Keymap goes out of scope here and its destructor frees the
    // context.
    if (keymap->keymap)
        m_keymap = std::move(keymap);
#else
    Q_UNUSED(names);
#endif
}

// Defined here because unique_ptr can delete a Keymap only where the type is complete.
KeyboardLayout::~KeyboardLayout() = default;

bool KeyboardLayout::isKnown() const
{
    return bool(m_keymap);
}

char32_t KeyboardLayout::normalise(char32_t c) const
{
    if (!m_keymap)
        return upper(c);
    const auto cached = m_cache.constFind(c);
    if (cached != m_cache.constEnd())
        return *cached;
    const char32_t key = m_keymap->unshifted(c);
    // A 0 from the search falls back to the character itself. The result can be cached for good,
    // since the keymap does not change after construction.
    const char32_t result = upper(key ? key : c);
    m_cache.insert(c, result);
    return result;
}

QString KeyboardLayout::normalise(const QString &text) const
{
    QString out;
    out.reserve(text.size());
    // toUcs4() joins surrogate pairs, so a character outside the basic plane is looked up whole.
    for (const char32_t c : QStringView(text).toUcs4()) {
        const char32_t n = normalise(c);
        out += QString::fromUcs4(&n, 1);
    }
    return out;
}

} // namespace pausaro::desktop
