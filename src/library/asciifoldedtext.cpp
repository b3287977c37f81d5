#include "library/asciifoldedtext.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

// The first stretch folded; each further one doubles what is folded.
constexpr qsizetype kFirstStretch = 256;

void foldInto(char *at, const char *from, qsizetype size)
{
    // Eight bytes at a time: in each byte below 0x80, adding 0x3F sets bit 7 from 'A' on and adding 0x25
    // sets it from '[' on, so their difference marks the capitals.
    for (; size >= 8; size -= 8, from += 8, at += 8) {
        quint64 x;
        std::memcpy(&x, from, 8);
        const quint64 upper = ((x + 0x3F3F3F3F3F3F3F3FULL) & ~(x + 0x2525252525252525ULL)) &
            0x8080808080808080ULL;
        x |= upper >> 2;
        std::memcpy(at, &x, 8);
    }
    for (; size > 0; --size, ++from)
        *at++ = char(*from | ((unsigned char)(*from - 'A') < 26 ? 0x20 : 0));
}

// Up to this needle length, a match is looked for at each place its first byte occurs: at most this many
// bytes compared per place, and no table to set up for every text, as the library's search sets one up.
constexpr qsizetype kShortNeedle = 16;

// Where needle first occurs in the size bytes from text on, or null.
const char *find(const char *text, qsizetype size, QByteArrayView needle)
{
    const qsizetype n = needle.size();
    if (n > kShortNeedle)
        return static_cast<const char *>(memmem(text, size_t(size), needle.data(), size_t(n)));
    const char first = needle.front();
    const char *end = text + size - n + 1;
    for (const char *at = text; at < end; ++at) {
        at = static_cast<const char *>(std::memchr(at, first, size_t(end - at)));
        if (!at)
            return nullptr;
        if (std::memcmp(at + 1, needle.data() + 1, size_t(n - 1)) == 0)
            return at;
    }
    return nullptr;
}

} // namespace

void AsciiFoldedText::reset(const QByteArrayView *fields, int count)
{
    Q_ASSERT(count > 0 && count <= kMaxFields);
    m_count = count;
    m_total = count - 1;
    for (int i = 0; i < count; ++i) {
        m_fields[i] = fields[i];
        m_total += fields[i].size();
    }
    m_field = 0;
    m_inField = 0;
    m_done = 0;
    if (m_folded.size() < m_total)
        m_folded.resize(m_total);
}

void AsciiFoldedText::foldUpTo(qsizetype upTo)
{
    upTo = std::min(upTo, m_total);
    char *at = m_folded.data();
    while (m_done < upTo) {
        const QByteArrayView &field = m_fields[m_field];
        if (m_inField == field.size()) {
            // The break after a field, then the next field from its start.
            at[m_done++] = '\n';
            ++m_field;
            m_inField = 0;
            continue;
        }
        const qsizetype size = std::min(field.size() - m_inField, upTo - m_done);
        foldInto(at + m_done, field.data() + m_inField, size);
        m_inField += size;
        m_done += size;
    }
}

bool AsciiFoldedText::contains(QByteArrayView needle)
{
    if (needle.isEmpty())
        return true;
    // The earliest place a match may start that the folded text has not been looked through from.
    qsizetype from = 0;
    for (;;) {
        if (m_done - from >= needle.size()) {
            if (find(m_folded.constData() + from, m_done - from, needle))
                return true;
            from = m_done - needle.size() + 1;
        }
        if (m_done == m_total)
            return false;
        foldUpTo(std::max(m_done * 2, m_done + kFirstStretch));
    }
}
