#include "platform/widgets/ListeKutusu.h"

#include <QSignalBlocker>

namespace onm {

void metniGoster(QComboBox* kutu, const QString& metin) {
    kutu->setEditText(metin);
    int sira = kutu->findText(metin, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (sira < 0) {
        sira = kutu->findText(metin, Qt::MatchFixedString);
    }
    // Only the list moves: the text, and whoever follows its changes, stay as just written.
    const QSignalBlocker dur(kutu);
    kutu->setCurrentIndex(sira);
    kutu->setEditText(metin);
}

}  // namespace onm
