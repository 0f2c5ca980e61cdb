#include "gui/second_start.h"

#include "core/message_catalogue.h"
#include "core/terminal_text.h"
#include "gui/instance_channel.h"
#include "gui/message_boxes.h"

#include <QFileInfo>
#include <cstdio>

namespace tw::gui {

namespace {

//! A message of the catalogue for a terminal, as the command line prints one: one line break
//! where a box has CR LF, and a path's control characters as escapes.
void tell(const QString& text)
{
    std::fputs(("tunewright: " + terminalLines(text) + '\n').toUtf8().constData(), stderr);
}

} // namespace

SecondStartStatus runSecondStart(const QString& channelPath, const std::optional<QString>& file)
{
    // The running editor takes regular files only; what is wrong with the name is told here,
    // as the open command would tell it.
    if (file && !QFileInfo(*file).isFile()) {
        const QFileInfo info(*file);
        if (!info.exists())
            tell(msg::kMissingFile);
        else
            tell(msg::readFailure(*file,
                                  {info.isDir() ? ReadFailure::Kind::Folder : ReadFailure::Kind::NotAFile})
                     .text);
        return SecondStartStatus::FileUnusable;
    }

    const std::optional<SecondStartReply> reply = handToRunningEditor(channelPath, file);
    if (!file) {
        // Without a file a second start says what it always said.
        MessageBoxes().show({msg::kAlreadyRunning});
        return SecondStartStatus::Done;
    }
    if (!reply) {
        tell(msg::kRunningEditorSilent);
        return SecondStartStatus::Busy;
    }
    switch (*reply) {
    case SecondStartReply::Opens:
        tell(msg::kOpensInRunningEditor);
        return SecondStartStatus::Done;
    case SecondStartReply::AsksFirst:
        tell(msg::kAsksBeforeOpening);
        return SecondStartStatus::Done;
    case SecondStartReply::Busy:
        tell(msg::kBusyWithFile);
        return SecondStartStatus::Busy;
    case SecondStartReply::BoxOpen:
        tell(msg::kBoxOpenWithFile);
        return SecondStartStatus::Busy;
    case SecondStartReply::Refused:
        break;
    }
    tell(msg::readFailure(*file, {ReadFailure::Kind::NotAFile}).text);
    return SecondStartStatus::FileUnusable;
}

} // namespace tw::gui
