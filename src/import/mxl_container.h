#pragma once
// Compressed MusicXML (.mxl): a zip container whose META-INF/container.xml names the score's
// file among its root files, the score first. libzip reads the container from memory.

#include "import/import_failure.h"

#include <QByteArray>
#include <expected>

namespace tw {

//! The score's text out of the container: the first root file the container names, or where a
//! writer left the container file out, the first .musicxml or .xml file outside META-INF. Its
//! text is read up to kMaxMusicXmlBytes, whatever the container claims it inflates to.
std::expected<QByteArray, ImportFailure> scoreOfContainer(const QByteArray& zipBytes);

} // namespace tw
