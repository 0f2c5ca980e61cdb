#pragma once
// The file dialogs as a script: each dialog returns the next scripted path of
// its kind (the empty text, i.e. cancel, when none is left) and records what it
// was opened with. As the real dialogs do, they start in a documents folder, and a
// chosen file's folder is where the next dialog starts.

#include "core/ports.h"

#include <QFileInfo>
#include <deque>
#include <vector>

namespace tw::test {

class FakeDialogs final : public FileDialogPort {
public:
    struct Shown {
        QString filter;
        QString initialFolder;
        QString initialName; //!< save dialog only
        QString caption;     //!< open dialog only
    };

    QString currentFolder() const override { return folder; }

    QString showOpenDialog(const QString& filter, const QString& initialFolder,
                           const QString& caption) override
    {
        openShown.push_back({filter, initialFolder, {}, caption});
        return answer(openAnswers);
    }
    QString showSaveDialog(const QString& filter, const QString& initialFolder,
                           const QString& initialName) override
    {
        saveShown.push_back({filter, initialFolder, initialName, {}});
        return answer(saveAnswers);
    }

    QString startFolder = QStringLiteral("/home/user/Documents");
    QString folder = startFolder;    //!< where the next dialog starts
    std::deque<QString> openAnswers; //!< full paths; "" cancels
    std::deque<QString> saveAnswers;
    std::vector<Shown> openShown;
    std::vector<Shown> saveShown;

private:
    QString answer(std::deque<QString>& answers)
    {
        if (answers.empty())
            return {};
        QString path = answers.front();
        answers.pop_front();
        if (!path.isEmpty())
            folder = QFileInfo(path).absolutePath();
        return path;
    }
};

} // namespace tw::test
