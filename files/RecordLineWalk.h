#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>

#include "ErrorText.h"
#include "IniLines.h"
#include "RecordFileAccess.h"
#include "RecordSections.h"

namespace drevanto::record_file {

// Goes through the lines of a file, from memory or from disk in pieces,
// telling each line with the section it lies in. onLine returns false to
// stop early.
template <typename OnLine>
class LineWalk {
public:
    // Whether the walk went to the end (rather than being stopped).
    static bool OverBytes(QByteArrayView bytes, OnLine& onLine) {
        LineWalk walk(onLine);
        SplitIniLines(bytes.sliced(ByteOrderMarkLength(bytes)), true,
                      [&](QByteArrayView line) { walk.Line(line); });
        return !walk.stopped_;
    }

    // buffer is the caller's, so that walks of one file share its memory.
    static bool OverFile(const PlainFile& file, QByteArray& buffer, OnLine& onLine) {
        LineWalk walk(onLine);
        qsizetype kept = 0;  // bytes at the front of buffer not yet taken
        bool first = true;
        bool atEnd = false;
        qint64 offset = 0;
        while (!atEnd && !walk.stopped_) {
            buffer.resize(kept + kChunk);
            const qint64 got = file.ReadAt(offset, buffer.data() + kept, kChunk);
            if (got < 0) throw UnableToRead(file.Path());
            offset += got;
            atEnd = got == 0;
            const qsizetype filled = kept + qsizetype(got);
            qsizetype start = 0;
            if (first && (filled >= 3 || atEnd)) {
                start = ByteOrderMarkLength(QByteArrayView(buffer.constData(), filled));
                first = false;
            } else if (first) {
                kept = filled;  // too few bytes yet to tell a byte-order mark
                continue;
            }
            const qsizetype taken = SplitIniLines(QByteArrayView(buffer.constData() + start, filled - start),
                                                  atEnd, [&](QByteArrayView line) {
                                                      if (!walk.stopped_) walk.Line(line);
                                                  });
            kept = filled - start - taken;
            std::memmove(buffer.data(), buffer.constData() + start + taken, std::size_t(kept));
        }
        return !walk.stopped_;
    }

private:
    explicit LineWalk(OnLine& onLine) : onLine_(onLine) {}

    void Line(QByteArrayView line) {
        if (stopped_) return;
        IniLineKind kind;
        if (!line.isEmpty() && line[0] >= '0' && line[0] <= '9') {
            // most lines of a record: a row's key first, so neither a header
            // nor blanks to pass over
            qsizetype digits = 1;
            while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
            const bool hasEquals = (digits < line.size() && line[digits] == '=') || line.indexOf('=') >= 0;
            kind = place_.kind != Place::Outside && hasEquals ? IniLineKind::Entry : IniLineKind::Other;
        } else {
            QString name;
            kind = ReadIniLine(line, place_.kind != Place::Outside, &name);
            if (kind == IniLineKind::Header) place_ = PlaceOfSection(name);
        }
        if (!onLine_(place_, kind, line)) stopped_ = true;
    }

    OnLine& onLine_;
    Place place_;
    bool stopped_ = false;
};

}  // namespace drevanto::record_file
