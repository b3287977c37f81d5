#pragma once

#include "model/clipitem.h"

#include <QMimeData>

#include <memory>

class ModelStore;

// What a card dragged out of the panel offers: a file clip its first file, a picture clip its picture as
// PNG (read from the store only when the drop target asks, on a context of its own, so it may be asked from
// any thread), any other clip its text.
class PanelDragData : public QMimeData
{
    Q_OBJECT
public:
    static inline const QString kPng = QStringLiteral("image/png");

    PanelDragData(const ClipItem &clip, std::shared_ptr<ModelStore> store);
    ~PanelDragData() override;

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // The picture of the clip with this id as PNG; empty when it is gone, has none or it cannot be read.
    static QByteArray loadDragImage(const std::shared_ptr<ModelStore> &store, const QUuid &id);

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QUuid m_id;
    bool m_picture = false;
    std::shared_ptr<ModelStore> m_store;
};
