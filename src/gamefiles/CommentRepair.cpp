#include "CommentRepair.h"

#include "platform/core/TextFile.h"

namespace {

constexpr char Opening[] = "<!--";
constexpr char Closing[] = "-->";
constexpr char RewrittenPrefix[] = "<!-- - - - - - - - ";
constexpr char RewrittenSuffix[] = " - - - - - - - -->";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray withoutDashes(QByteArrayView text)
{
    QByteArray result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '-')
            result.append(c);
    }
    return result;
}

// The length of the line without the blanks and tabs at its end.
qsizetype contentLength(const QByteArray &line)
{
    qsizetype length = line.size();
    while (length > 0 && isBlank(line[length - 1]))
        --length;
    return length;
}

// Blanks or tabs, then "<!--", and the first "-->" of the line at its end.
bool holdsOneCommentAlone(const QByteArray &line)
{
    const QByteArrayView content = QByteArrayView(line).first(contentLength(line));
    qsizetype start = 0;
    while (start < content.size() && isBlank(content[start]))
        ++start;
    if (!content.sliced(start).startsWith(Opening))
        return false;
    const qsizetype close = content.indexOf(Closing);
    return close >= 0 && close + 3 == content.size();
}

// Cut by position: whatever the first four characters are, they go, and so do
// the last two; what remains loses its dashes.
QByteArray rewriteLoneComment(const QByteArray &line)
{
    const qsizetype length = contentLength(line);
    const QByteArrayView content = QByteArrayView(line).first(length);
    const QByteArrayView text = length > 6 ? content.sliced(4, length - 6) : QByteArrayView();
    return RewrittenPrefix + withoutDashes(text) + RewrittenSuffix + line.sliced(length);
}

// Keeps everything outside comments; inComment carries an open comment over
// to the next line.
QByteArray removeDashesFromComments(const QByteArray &line, bool &inComment)
{
    QByteArray result;
    result.reserve(line.size());
    qsizetype position = 0;
    while (position < line.size()) {
        if (inComment) {
            const qsizetype close = line.indexOf(Closing, position);
            if (close < 0) {
                result += withoutDashes(QByteArrayView(line).sliced(position));
                break;
            }
            result += withoutDashes(QByteArrayView(line).sliced(position, close - position));
            result += Closing;
            position = close + 3;
            inComment = false;
        } else {
            const qsizetype open = line.indexOf(Opening, position);
            if (open < 0) {
                result += QByteArrayView(line).sliced(position);
                break;
            }
            result += QByteArrayView(line).sliced(position, open - position);
            result += Opening;
            position = open + 4;
            inComment = true;
        }
    }
    return result;
}

} // namespace

bool NeedsCommentRepair(const QByteArray &bytes)
{
    return bytes.contains("<!----");
}

QList<QByteArray> RepairCommentLines(const QList<QByteArray> &lines)
{
    QList<QByteArray> repaired;
    repaired.reserve(lines.size());
    bool inComment = false;
    for (const QByteArray &line : lines) {
        if (!inComment && holdsOneCommentAlone(line))
            repaired.append(rewriteLoneComment(line));
        else
            repaired.append(removeDashesFromComments(line, inComment));
    }
    return repaired;
}

QByteArray RepairComments(const QByteArray &bytes)
{
    return JoinLinesCrlf(RepairCommentLines(SplitLines(bytes)));
}
