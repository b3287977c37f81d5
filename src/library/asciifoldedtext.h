#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The searched fields of a clip whose texts are all ASCII, lower-cased and joined by line breaks as the
// matcher joins them, folded only as far as the search has to look: a common term is mostly found near the
// start of a long text, whose rest is then never copied. Kept from clip to clip, so that its room is reused.
class AsciiFoldedText
{
public:
    static constexpr int kMaxFields = 4;

    // Starts again on the given fields (at most kMaxFields), which must stay valid while it is read.
    void reset(const QByteArrayView *fields, int count);

    // Whether the joined, lower-cased text holds needle (given lower-cased); the empty needle is in every
    // text.
    bool contains(QByteArrayView needle);

private:
    // Folds on until at least upTo bytes of the joined text (or all of it) are folded.
    void foldUpTo(qsizetype upTo);

    QByteArrayView m_fields[kMaxFields];
    int m_count = 0;
    // Where folding goes on: the field, and the place in it (its size: the break after it is next).
    int m_field = 0;
    qsizetype m_inField = 0;
    qsizetype m_total = 0;
    qsizetype m_done = 0;
    QByteArray m_folded;
};
