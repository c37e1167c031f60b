/*
 * Follows a date being typed key by key and turns finished text into a QDate. `basla` sets up the
 * state and has to run before the first `tus`; each key is then stored raw and also applied to the
 * current part. When the keys no longer fit, the raw ones are replayed from the day. The text, the
 * caret and the date are all worked out from the parts as they stand.
 */
#include "platform/format/TarihYazimi.h"

#include <QRegularExpression>
#include <algorithm>

namespace onm {

std::optional<QDate> yazilanTarihiOku(const QString& metin) {
    static const QRegularExpression bicim(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = bicim.match(metin.trimmed());
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    int yil = m.captured(3).toInt();
    if (m.capturedLength(3) == 2) {
        // 29 becomes 2029 and 30 becomes 1930.
        yil += yil < 30 ? 2000 : 1900;
    }
    const QDate tarih(yil, m.captured(2).toInt(), m.captured(1).toInt());
    return tarih.isValid() ? std::optional<QDate>(tarih) : std::nullopt;
}

bool TarihYazimi::alir(QChar harf) {
    static const QString ayiricilar = QStringLiteral("./,-");
    return (harf >= QLatin1Char('0') && harf <= QLatin1Char('9')) || ayiricilar.contains(harf);
}

TarihYazimi::Bolum TarihYazimi::bolumu(const QString& metin, int konum) {
    // In "31.12.2026" a caret at 4 has one dot before it, so it stands in the month.
    const int noktalar = static_cast<int>(metin.left(konum).count(QLatin1Char('.')));
    return static_cast<Bolum>(std::clamp(noktalar, 0, 2));
}

void TarihYazimi::basla(const QString& gosterilen, Bolum bolum, bool bastan) {
    const QStringList parcalar = gosterilen.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        // Parts the shown text lacks become empty. They are kept apart from `parca_` so a replay
        // can start from them again.
        gosterilen_[i] = parcalar.value(i);
    }
    bastan_ = bastan;
    parca_ = bastan ? std::array<QString, 3>{} : gosterilen_;
    bolum_ = bastan ? Gun : bolum;
    yazilan_ = 0;
    ilerledi_ = false;
    yenidenOkundu_ = false;
    ham_.clear();
    suruyor_ = true;
}

void TarihYazimi::tus(QChar harf) {
    // Stored before it is read, because a replay started by this very key must include it.
    ham_ += harf;
    oku(harf);
}

void TarihYazimi::oku(QChar harf) {
    if (harf.isDigit()) {
        // Only the year can be full here, as a full day or month moves on at once.
        if (yazilan_ >= genislik(bolum_)) {
            bastanOku();
            return;
        }
        // The first digit replaces what the part showed; later ones are added to it.
        parca_[bolum_] = yazilan_ == 0 ? QString(harf) : parca_[bolum_] + harf;
        ++yazilan_;
        ilerledi_ = false;
        if (yazilan_ == genislik(bolum_) && bolum_ < Yil) {
            ++bolum_;
            yazilan_ = 0;
            ilerledi_ = true;
        }
        return;
    }
    // A separator after a part the digits filled: the box went on to the next part already.
    if (ilerledi_) {
        ilerledi_ = false;
        return;
    }
    // A separator ends a short or untouched part early. In a year with digits it means a whole
    // date was begun there: "31." typed into the year is read again as day 31.
    if (bolum_ < Yil) {
        ++bolum_;
        yazilan_ = 0;
    } else if (yazilan_ > 0) {
        bastanOku();
    }
}

// More than the parts from where the typing began can hold: the user is typing a whole date,
// whichever part the click put the caret in. Read again from the day.
void TarihYazimi::bastanOku() {
    // One replay per typing. It keeps `oku` and this method from calling each other endlessly, and
    // a ninth digit after a full date is dropped.
    if (yenidenOkundu_) {
        return;
    }
    yenidenOkundu_ = true;
    // Undoes digits that landed in the wrong part. With 31122026 typed from the month, "31" fills
    // the month and "1220" the year; the next 2 starts the replay, giving 31, 12 and "202", and
    // the 6 completes it.
    parca_ = bastan_ ? std::array<QString, 3>{} : gosterilen_;
    bolum_ = Gun;
    yazilan_ = 0;
    ilerledi_ = false;
    for (const QChar harf : QString(ham_)) {
        oku(harf);
    }
}

QString TarihYazimi::metin() const {
    if (!bastan_) {
        return parca_[Gun] + QLatin1Char('.') + parca_[Ay] + QLatin1Char('.') + parca_[Yil];
    }
    QString sonuc;
    // Only the parts reached so far are shown, so a typed "31" already reads "31." with the month
    // next.
    for (int i = 0; i < bolum_; ++i) {
        sonuc += parca_[i] + QLatin1Char('.');
    }
    return sonuc + parca_[bolum_];
}

int TarihYazimi::imlec() const {
    if (bastan_) {
        return static_cast<int>(metin().size());
    }
    int konum = 0;
    for (int i = 0; i < bolum_; ++i) {
        konum += static_cast<int>(parca_[i].size()) + 1;
    }
    // With no digit typed yet the caret stands before the part, whose shown text the next digit
    // replaces.
    return konum + (yazilan_ > 0 ? static_cast<int>(parca_[bolum_].size()) : 0);
}

std::optional<QDate> TarihYazimi::tamTarih() const {
    // Without this, "31.12.20" would count as 2020 while the user is still on the way to 2026.
    if (parca_[Yil].size() != 4) {
        return std::nullopt;
    }
    return tarih();
}

}  // namespace onm
