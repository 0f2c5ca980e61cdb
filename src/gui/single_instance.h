#pragma once
// Only one Tunewright runs at a time per user: the first start holds a lock
// file until it ends. A lock left behind by a crash does not count, because
// its owner no longer runs. Beside the lock lies the socket through which a
// second start hands its file to the running editor.

#include <QLockFile>
#include <QString>

namespace tw::gui {

class SingleInstance {
public:
    //! The lock in the user's runtime folder, or the temporary folder when
    //! there is none.
    SingleInstance();
    explicit SingleInstance(const QString& lockPath);

    //! Takes the lock at once; false while another instance holds it.
    bool acquire();

    //! The socket of the running editor, in the lock's folder.
    QString channelPath() const;

private:
    QString lockPath_;
    QLockFile lock_;
};

} // namespace tw::gui
