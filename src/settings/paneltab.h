#pragma once

#include "forms/settingsform.h"
#include "forms/settingsservices.h"
#include "panel/paneledge.h"

#include <QList>

class ClockTimer;
class EdgeOption;
class FormSection;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The History Panel page: the edge the panel slides in from and its size, how it opens, closes and arranges
// its clips, how a chosen clip is pasted, and whether Auto-Paste is allowed. Plain per-device keys only.
class PanelTab : public SettingsForm
{
    Q_OBJECT
public:
    static constexpr qint64 kTrustPollMs = 1200;
    static inline const QString kEdgeKey = QStringLiteral("panelEdge");
    static inline const QString kHeightKey = QStringLiteral("panelHeight");
    static inline const QString kWidthKey = QStringLiteral("panelWidth");

    explicit PanelTab(const SettingsServices &services, QWidget *parent = nullptr);
    ~PanelTab() override;

    QList<EdgeOption *> edgeOptions() const { return m_edges; }
    // The edge the page shows as chosen: the stored one, or the bottom for anything else.
    PanelEdge currentEdge() const;
    QLabel *sizeName() const { return m_sizeName; }
    QSlider *sizeSlider() const { return m_slider; }
    QLabel *sizeValue() const { return m_sizeValue; }
    bool isTrusted() const { return m_trusted; }
    QLabel *trustText() const { return m_trustText; }
    QPushButton *allowButton() const { return m_allow; }
    // The terminals the user added to those that paste with Ctrl+Shift+V.
    QLineEdit *terminalsField() const { return m_terminals; }

    // "333 pt" for 333.7; a size that is no finite number shows the default.
    static QString sizeText(double points);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    FormSection *buildPlacement();
    FormSection *buildPasting();
    void chooseEdge(PanelEdge edge);
    void refreshEdge();
    double storedSize(bool horizontal) const;
    void refreshTerminals();
    void pollTrust();
    void refreshTrust();

    SettingsServices m_services;
    QList<EdgeOption *> m_edges;
    QLabel *m_sizeName = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_sizeValue = nullptr;
    bool m_trusted = false;
    QLabel *m_trustSymbol = nullptr;
    QLabel *m_trustText = nullptr;
    QPushButton *m_allow = nullptr;
    QLineEdit *m_terminals = nullptr;
    ClockTimer *m_poll;
};
