#pragma once

#include <QIcon>
#include <QPixmap>

namespace onm {

struct DugmeTanimi;

// The pictures of the bars' and panels' buttons, drawn by the program itself.
enum class Simge {
    Belge,
    Irsaliye,
    Siparis,
    Kasa,
    Sepet,
    Gider,
    Kalem,
    Cari,
    Stok,
    Defter,
    Cek,
    Grafik,
    Liste,
    Takvim,
    Arac,
    Kullanici,
    VeriTabani,
    Sunucu,
    Yedek,
    Baglanti,
    Cikis,
    Logo,
    Ara
};

QPixmap simgeResmi(Simge simge, int boyut);
QIcon simgeIkonu(Simge simge);

// The picture of a button: by the window it opens, else by the panel action it stands for.
QIcon dugmeSimgesi(const DugmeTanimi& dugme);

}  // namespace onm
