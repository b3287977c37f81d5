#pragma once

#include <QObject>

// The published revision of the app font: it goes up when the font settings change, and every text drawn
// in the app font is set again from the emptied caches. One shared instance. Main thread.
class FontSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    explicit FontSettings(QObject *parent = nullptr);
    ~FontSettings() override;

    static FontSettings *shared();

    int revision() const { return m_revision; }
    // Reads the font settings again. The revision goes up unless both the old and the new configuration
    // are the default one; an unchanged non-default configuration still bumps it, so that every text is
    // set again from the emptied caches.
    void reload();

Q_SIGNALS:
    void revisionChanged(int revision);

private:
    int m_revision = 0;
};
