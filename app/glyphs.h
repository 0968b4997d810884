#pragma once

#include <QIcon>

namespace quilmar {

enum class Glyph { Save, Print, Exit, About, Program };

/// The picture of a tool button, or the program's icon.
QIcon iconOf(Glyph glyph);

} // namespace quilmar
