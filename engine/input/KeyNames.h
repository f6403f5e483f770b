/*
 * Ties key codes to the text that stands for them in content by specialising EnumNames for Key.
 * The mapping is constant data settled at compile time, so nothing has to register it or run
 * before it can be used. The language requires the specialisation to be declared before any use
 * that would instantiate EnumNames<Key>, so a source file that looks keys up by name must include
 * this header ahead of that use. Because the table lives apart from Key.h, code that needs only
 * the codes, such as Input, does not pull in Fields.h.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/input/Key.h"

namespace engine {

// Keys by name in content ("keyToActivate": "F2").
template <>
struct EnumNames<Key> {
    // The strings are what content files spell, so changing one breaks the content that uses it,
    // while reordering the rows leaves each pairing as it is. A code and its text each appear
    // once, which keeps the mapping unambiguous both ways: "F2" belongs to Key::F2 alone. The
    // digit keys are written "Num0" to "Num9", not "0" to "9". Key::Count has no row because it is
    // the size of Input's key array rather than a key. The array takes its length from the rows,
    // so a new key needs one row here and no count to adjust. The second member is a pointer, so a
    // lookup must compare characters, not addresses.
    static constexpr std::pair<Key, const char*> values[] = {{Key::Unknown, "Unknown"},
                                                             {Key::Up, "Up"},
                                                             {Key::Down, "Down"},
                                                             {Key::Left, "Left"},
                                                             {Key::Right, "Right"},
                                                             {Key::Space, "Space"},
                                                             {Key::Enter, "Enter"},
                                                             {Key::Escape, "Escape"},
                                                             {Key::Back, "Back"},
                                                             {Key::Backspace, "Backspace"},
                                                             {Key::Tab, "Tab"},
                                                             {Key::F1, "F1"},
                                                             {Key::F2, "F2"},
                                                             {Key::F3, "F3"},
                                                             {Key::F4, "F4"},
                                                             {Key::F5, "F5"},
                                                             {Key::F6, "F6"},
                                                             {Key::F7, "F7"},
                                                             {Key::F8, "F8"},
                                                             {Key::F9, "F9"},
                                                             {Key::F10, "F10"},
                                                             {Key::F11, "F11"},
                                                             {Key::F12, "F12"},
                                                             {Key::A, "A"},
                                                             {Key::B, "B"},
                                                             {Key::C, "C"},
                                                             {Key::D, "D"},
                                                             {Key::E, "E"},
                                                             {Key::F, "F"},
                                                             {Key::G, "G"},
                                                             {Key::H, "H"},
                                                             {Key::I, "I"},
                                                             {Key::J, "J"},
                                                             {Key::K, "K"},
                                                             {Key::L, "L"},
                                                             {Key::M, "M"},
                                                             {Key::N, "N"},
                                                             {Key::O, "O"},
                                                             {Key::P, "P"},
                                                             {Key::Q, "Q"},
                                                             {Key::R, "R"},
                                                             {Key::S, "S"},
                                                             {Key::T, "T"},
                                                             {Key::U, "U"},
                                                             {Key::V, "V"},
                                                             {Key::W, "W"},
                                                             {Key::X, "X"},
                                                             {Key::Y, "Y"},
                                                             {Key::Z, "Z"},
                                                             {Key::Num0, "Num0"},
                                                             {Key::Num1, "Num1"},
                                                             {Key::Num2, "Num2"},
                                                             {Key::Num3, "Num3"},
                                                             {Key::Num4, "Num4"},
                                                             {Key::Num5, "Num5"},
                                                             {Key::Num6, "Num6"},
                                                             {Key::Num7, "Num7"},
                                                             {Key::Num8, "Num8"},
                                                             {Key::Num9, "Num9"}};
};

}  // namespace engine
