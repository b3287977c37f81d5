#pragma once

#include "model/clipitem.h"
#include "views/roundedpanel.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

// What text recognition found in a clip's picture, ready to copy: the QR codes one by one (a web address
// also opens in the browser), then the rest of the text as one block.
class ImageTextSection : public RoundedPanel
{
    Q_OBJECT
public:
    explicit ImageTextSection(QWidget *parent = nullptr);
    ~ImageTextSection() override;

    // The recognised lines that are not QR codes, empty lines dropped, joined by line feeds.
    static QString plainText(const QString &ocrText);
    // The address a QR payload opens: http and https only, whatever their letter case.
    static std::optional<QUrl> openableUrl(const QString &payload);

    void setClip(const ClipItem &clip);

    QStringList payloads() const { return m_payloads; }
    QString shownPlainText() const { return m_plain; }
    // One per payload, in order; an "Open" entry is null where the payload opens nothing.
    QList<QAbstractButton *> copyButtons() const { return m_copyButtons; }
    QList<QAbstractButton *> openButtons() const { return m_openButtons; }
    QAbstractButton *copyTextButton() const { return m_copyText; }

private:
    void rebuild();

    ClipItem m_clip;
    QString m_shownOcr;
    QStringList m_payloads;
    QString m_plain;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
    QList<QAbstractButton *> m_copyButtons;
    QList<QAbstractButton *> m_openButtons;
    QAbstractButton *m_copyText = nullptr;
};
