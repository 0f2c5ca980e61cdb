/*
 * Takes the bytes of a compressed MusicXML file and returns the inflated text of its score. It
 * opens the zip in memory, then picks the score entry in one of two ways. If
 * META-INF/container.xml is present, the score is the first root file it names. Otherwise it is
 * the first top-level .musicxml or .xml entry. Every problem becomes an ImportFailure:
 * MusicXmlDamaged for a broken or incomplete container, and TooLarge for an entry that inflates
 * past its cap. The Archive and Entry handles release libzip resources on every return path.
 */
#include "import/mxl_container.h"

#include "import/musicxml_reader.h"

#include <QXmlStreamReader>
#include <memory>
#include <zip.h>

namespace tw {
namespace {

// The container file lists root files and little else.
constexpr qsizetype kMaxContainerBytes = 64 * 1024;
constexpr char kContainerPath[] = "META-INF/container.xml";
constexpr char kScoreMediaType[] = "application/vnd.recordare.musicxml+xml";

// zip_discard closes the archive without writing anything back, which suits an archive opened
// read-only.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;
using Entry = std::unique_ptr<zip_file_t, EntryClose>;

ImportFailure damaged(const QString& detail)
{
    return {ImportProblem::MusicXmlDamaged, QStringLiteral("its compressed container %1").arg(detail)};
}

QString zipError(zip_error_t& error)
{
    QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

std::expected<Archive, ImportFailure> openArchive(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // A freep of 0 means the source never frees the buffer. So `bytes` must outlive the archive,
    // as it does within scoreOfContainer.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source)
        return std::unexpected(damaged(QStringLiteral("cannot be read (%1)").arg(zipError(error))));
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        // When opening fails, the source still belongs to the caller. When opening succeeds, the
        // archive owns it, so only this path frees it.
        zip_source_free(source);
        return std::unexpected(damaged(QStringLiteral("cannot be read (%1)").arg(zipError(error))));
    }
    // The error is released on success too, since zipError releases it only on the failure paths.
    zip_error_fini(&error);
    return Archive(archive);
}

//! An entry's bytes, up to `limit`: one more tells that it is larger.
std::expected<QByteArray, ImportFailure> readEntry(zip_t* archive, zip_uint64_t index, qsizetype limit)
{
    const QString name = QString::fromUtf8(zip_get_name(archive, index, 0));
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return std::unexpected(damaged(
            QStringLiteral("cannot open %1 (%2)").arg(name, QString::fromUtf8(zip_strerror(archive)))));
    QByteArray bytes;
    constexpr qsizetype kPiece = 64 * 1024;
    // Reading goes on until the data passes `limit` or the entry ends. For example, with a 64 KiB
    // limit, an entry of exactly 65536 bytes ends with a read of 0 and is returned. An entry of
    // 65537 bytes reaches 65537 bytes, leaves the loop and is refused.
    while (bytes.size() <= limit) {
        const qsizetype at = bytes.size();
        bytes.resize(at + kPiece);
        const zip_int64_t read = zip_fread(entry.get(), bytes.data() + at, zip_uint64_t(kPiece));
        if (read < 0)
            return std::unexpected(
                damaged(QStringLiteral("holds %1 damaged (%2)")
                            .arg(name, QString::fromUtf8(zip_file_strerror(entry.get())))));
        // A read can return less than a full piece, so the buffer is shrunk back to the bytes
        // actually read.
        bytes.resize(at + read);
        if (read == 0)
            return bytes;
    }
    // The limit is reported in whole MiB or KiB. kMaxMusicXmlBytes shows as "16 MiB" and
    // kMaxContainerBytes as "64 KiB".
    const QString size = limit >= 1024 * 1024 ? QStringLiteral("%1 MiB").arg(limit / (1024 * 1024))
                                              : QStringLiteral("%1 KiB").arg(limit / 1024);
    return std::unexpected(ImportFailure{ImportProblem::TooLarge,
                                         QStringLiteral("its %1 inflates to more than %2").arg(name, size)});
}

//! The first root file the container names for the score; nothing where it names none.
std::optional<QString> rootFile(const QByteArray& container)
{
    QXmlStreamReader xml(container);
    while (!xml.atEnd()) {
        // The container file is small, and entities in it are refused as in a score.
        if (xml.readNext() == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty())
            return std::nullopt;
        if (!xml.isStartElement() || xml.name() != u"rootfile")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView type = attributes.value(QStringLiteral("media-type"));
        // A root file with no media type counts as the score. One with any other type is skipped.
        if (type.isEmpty() || type == QLatin1StringView(kScoreMediaType))
            return attributes.value(QStringLiteral("full-path")).toString();
    }
    return std::nullopt;
}

//! Where a writer left the container file out: the first score at the top of the zip.
std::optional<zip_uint64_t> firstScoreEntry(zip_t* archive)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
        // A name containing '/' lies in a folder, so only top-level entries are considered.
        if (!name.contains(u'/')
            && (name.endsWith(QStringLiteral(".musicxml")) || name.endsWith(QStringLiteral(".xml"))))
            return zip_uint64_t(i);
    }
    return std::nullopt;
}

} // namespace

std::expected<QByteArray, ImportFailure> scoreOfContainer(const QByteArray& zipBytes)
{
    const auto archive = openArchive(zipBytes);
    if (!archive)
        return std::unexpected(archive.error());
    zip_t* zip = archive->get();
    std::optional<zip_uint64_t> score;
    // zip_name_locate returns -1 for a missing entry, and that case takes the fallback branch.
    if (const zip_int64_t container = zip_name_locate(zip, kContainerPath, 0); container >= 0) {
        const auto text = readEntry(zip, zip_uint64_t(container), kMaxContainerBytes);
        if (!text)
            return std::unexpected(text.error());
        const std::optional<QString> path = rootFile(*text);
        if (!path)
            return std::unexpected(
                damaged(QStringLiteral("names no score in %1").arg(QLatin1StringView(kContainerPath))));
        // The path must match an entry name exactly, since no flags relax the lookup.
        const zip_int64_t index = zip_name_locate(zip, path->toUtf8().constData(), 0);
        if (index < 0)
            return std::unexpected(damaged(QStringLiteral("lacks the score %1 its %2 names")
                                               .arg(*path, QLatin1StringView(kContainerPath))));
        score = zip_uint64_t(index);
    } else {
        score = firstScoreEntry(zip);
        if (!score)
            return std::unexpected(damaged(
                QStringLiteral("holds neither %1 nor a score").arg(QLatin1StringView(kContainerPath))));
    }
    // The score gets the same byte cap as a plain MusicXML file, so a small zip cannot inflate
    // beyond what the reader accepts.
    return readEntry(zip, *score, kMaxMusicXmlBytes);
}

} // namespace tw
