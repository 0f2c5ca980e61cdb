#pragma once
// UTF-8, in which the text editors of Linux save a melody file typed in them. Such a file is
// read as UTF-8 only when every byte of it is well-formed UTF-8: text in code page 932 that
// holds any Japanese is almost never that, so the decoder also tells whether it was.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tw::utf8 {

//! Decodes a byte stream that arrives in pieces: a character split between two pieces comes
//! out as one character. A byte-order mark at the start of the stream is dropped. Once the
//! stream has proven not to be UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing
//! above U+10FFFF), nothing more is decoded.
class Decoder {
public:
    QString decode(QByteArrayView piece);
    //! The end of the stream: a character still waiting for the rest of its bytes makes the
    //! stream no UTF-8.
    QString finish();

    //! Every byte so far has been well-formed UTF-8.
    bool valid() const { return valid_; }
    //! A byte so far has been beyond ASCII, as every byte of a multi-byte character is.
    bool beyondAscii() const { return beyondAscii_; }

private:
    QByteArray pending_; //!< the start of a character cut off at the end of the last piece
    bool valid_ = true;
    bool beyondAscii_ = false;
    bool atStart_ = true;
};

} // namespace tw::utf8
