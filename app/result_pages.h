// Getting a report onto a text page.
#pragma once

#include "platform/memo.h"

namespace quilmar {

/// Loads a report into a page; in abridged form, if it is too large for the page.
void LoadResultFile(Memo& memo, const QString& FileName);

/// Writes "Temp.tmp": the head of the file, a row of dots and its last lines, together small
/// enough for a page. For a file too small to be abridged, the copy is empty.
void ShortenTextFile(const QString& FileName);

} // namespace quilmar
