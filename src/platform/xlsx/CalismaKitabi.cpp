/*
 * Opens an .xlsx archive, edits its first worksheet and writes the archive back. Opening loads the
 * archive's entries into memory, follows the relationship parts to the workbook and its first
 * sheet, parses that sheet into an XML tree and indexes its rows by number. Reads and edits then
 * work on that tree through the index, so code that renumbers rows must rebuild the index before
 * looking a row up again. The stylesheet is parsed on first need and serialized again only if a
 * date format was added. Saving puts the changed trees in place of their parts and carries the
 * other parts over as bytes.
 */
#include "platform/xlsx/CalismaKitabi.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>
#include <utility>

namespace onm {
namespace {

// The declaration is kept so that a part is written back with the one it came with. Text made of
// spaces alone is kept when it is an element's only content, so a string item holding a single
// space does not read as empty.
constexpr unsigned OkumaBicimi =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// The day the spreadsheet counts dates from (its day number 1 is 1900-01-01, with the
// fictitious 1900-02-29 folded in by starting one day earlier).
const QDate SifirGunu(1899, 12, 30);
// Serves both as the code looked up among the stylesheet's number formats and as the one added
// when it is missing.
const QString TarihBicimi = QStringLiteral("dd.mm.yyyy");

// Row and column both count from 1; 0 means no address was read.
struct Adres {
    int satir = 0;
    int sutun = 0;
};

// Reads an address such as "$AB$12" into row 12, column 28, ignoring the dollar signs and the case
// of the letters. Returns false for text of another shape, leaving `adres` as it was, and also for
// a position beyond row 1048576 or column 16384 (XFD), in which case `adres` has already been
// filled.
bool adresCoz(const QString& metin, Adres& adres) {
    static const QRegularExpression desen(
        QStringLiteral("\\A\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})\\z"));
    const QRegularExpressionMatch m = desen.match(metin.trimmed());
    if (!m.hasMatch()) {
        return false;
    }
    // At most three letters and seven digits get here, so neither number can overflow an int.
    adres.sutun = sutunNumarasi(m.captured(1));
    adres.satir = m.captured(2).toInt();
    return adres.satir >= 1 && adres.satir <= 1048576 && adres.sutun >= 1 && adres.sutun <= 16384;
}

// For addresses handed in by callers: a bad one is a programming error and throws, while addresses
// found inside the file go through adresCoz and are tolerated.
Adres adresGerekli(const QString& metin) {
    Adres adres;
    if (!adresCoz(metin, adres)) {
        throw std::invalid_argument("geçersiz hücre adresi: " + metin.toStdString());
    }
    return adres;
}

// Turns a relationship's target into the name of an archive entry. A leading slash means the root
// of the package, and entry names carry no such slash; other targets are relative to the source
// part's folder, so "../styles.xml" seen from "xl/worksheets" gives "xl/styles.xml".
QString yol(const QString& klasor, const QString& hedef) {
    if (hedef.startsWith(QLatin1Char('/'))) {
        return hedef.mid(1);
    }
    return QDir::cleanPath(klasor.isEmpty() ? hedef : klasor + QLatin1Char('/') + hedef);
}

// Empty for a part at the root of the package, which yol and iliskilerYolu both handle as a case
// of its own.
QString klasoru(const QString& parca) {
    const int bolu = parca.lastIndexOf(QLatin1Char('/'));
    return bolu < 0 ? QString() : parca.left(bolu);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part name gives "_rels/.rels",
// the relationships of the package itself, which is how opening finds the workbook.
QString iliskilerYolu(const QString& parca) {
    const QString klasor = klasoru(parca);
    const QString ad = parca.mid(klasor.isEmpty() ? 0 : klasor.size() + 1);
    return (klasor.isEmpty() ? QString() : klasor + QLatin1Char('/')) + QStringLiteral("_rels/") +
           ad + QStringLiteral(".rels");
}

QString metin(const pugi::xml_node& dugum) {
    return QString::fromUtf8(dugum.child_value());
}

QString niteligi(const pugi::xml_node& dugum, const char* ad) {
    return QString::fromUtf8(dugum.attribute(ad).value());
}

// The text of a shared or inline string item: its own <t>, or the runs' texts joined.
QString dizeMetni(const pugi::xml_node& oge) {
    // A direct <t> wins; otherwise only the <t> inside each run is taken, so phonetic hints stored
    // beside the runs do not get into the text.
    if (const pugi::xml_node t = oge.child("t")) {
        return metin(t);
    }
    QString sonuc;
    for (const pugi::xml_node r : oge.children("r")) {
        sonuc += metin(r.child("t"));
    }
    return sonuc;
}

// XML 1.0 cannot carry most control characters, and a workbook holding one does not open.
QString xmlIcinTemizle(const QString& metin) {
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r')) {
            sonuc += c;
        }
    }
    return sonuc;
}

// Quoted literals, bracketed sections and escaped characters are removed first, as their letters
// are not date fields: "[Red]0.00" would otherwise count as a date for its "d". What remains must
// hold a day or a year letter, so "dd.mm.yyyy" passes and "mm:ss" does not.
bool tarihBicimKodu(QString kod) {
    kod.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    return kod.contains(QRegularExpression(QStringLiteral("[dDyY]|[mM].*[dDyY]|[dDyY].*[mM]")));
}

// Built-in formats are known by their id alone and need no entry in the stylesheet, so there may
// be no format code to examine. Both ranges include their ends.
bool yerlesikTarihBicimi(int no) {
    return (no >= 14 && no <= 22) || (no >= 45 && no <= 47);
}

// pugixml hands its output over in pieces, so each call must append to what is already there.
struct XmlYazici : pugi::xml_writer {
    QByteArray veri;
    void write(const void* bellek, size_t boy) override {
        veri.append(static_cast<const char*>(bellek), static_cast<qsizetype>(boy));
    }
};

// Raw format adds no indentation or line breaks, so saving a part does not put new whitespace
// between its elements.
QByteArray xmlMetni(const pugi::xml_document& belge) {
    XmlYazici yazici;
    belge.save(yazici, "", pugi::format_raw);
    return yazici.veri;
}

}  // namespace

// Letters are digits of a base 26 that has no zero: A is 1, Z is 26, and AB is 1 * 26 + 2 = 28.
// Empty text, more than three letters or any other character gives 0, which is no column.
int sutunNumarasi(const QString& harfler) {
    if (harfler.isEmpty() || harfler.size() > 3) {
        return 0;
    }
    int sonuc = 0;
    for (const QChar c : harfler) {
        const char16_t h = c.toUpper().unicode();
        if (h < u'A' || h > u'Z') {
            return 0;
        }
        sonuc = sonuc * 26 + (h - u'A' + 1);
    }
    return sonuc;
}

// The inverse of sutunNumarasi. Since the digits run from 1 to 26, one is taken off before each
// division: 28 gives remainder 1 (B), then 27 / 26 = 1 gives A, so "AB".
QString hucreAdresi(int satir, int sutun) {
    QString harfler;
    for (int n = sutun; n > 0; n = (n - 1) / 26) {
        harfler.prepend(QChar(u'A' + (n - 1) % 26));
    }
    return harfler + QString::number(satir);
}

// The state behind an open workbook. `parcalar` holds the archive as bytes, while `sayfa` and
// `bicimler` are parsed copies; edits go to the trees, and the bytes of those two parts stay as
// they were read until kaydet serializes the trees.
struct CalismaKitabi::Ic {
    QVector<std::pair<QString, QByteArray>> parcalar;  // in the order of the file
    QString kitapYolu;
    QString sayfaYolu;
    QString sayfaAdi;
    QString bicimYolu;
    // Owns the nodes that `satirlar` points into, so loading it again would leave that index
    // dangling.
    pugi::xml_document sayfa;
    pugi::xml_document bicimler;
    // Set before the attempt to read, so a missing or broken stylesheet is tried once and not at
    // each call.
    bool bicimlerOkundu = false;
    // While this stays false the stylesheet is saved with its original bytes.
    bool bicimlerDegisti = false;
    // Position is meaning here: a cell of type "s" stores an index into this list, so empty items
    // must keep their place.
    QStringList ortakDizeler;
    // Sorted by row number; the order is used to find the last row and the place for a new one.
    QMap<int, pugi::xml_node> satirlar;
    QHash<int, int> tarihBicimleri;  // cell format -> its date twin

    // The pointer is good only until `parcalar` gains or loses an entry. Null when there is no
    // such part.
    QByteArray* parca(const QString& ad) {
        for (auto& [parcaAdi, veri] : parcalar) {
            if (parcaAdi == ad) {
                return &veri;
            }
        }
        return nullptr;
    }

    void parcaSil(const QString& ad) {
        parcalar.erase(std::remove_if(parcalar.begin(), parcalar.end(),
                                      [&](const auto& p) { return p.first == ad; }),
                       parcalar.end());
    }

    // False both for a missing part and for one that does not parse, so callers treat the two
    // alike.
    bool xmlOku(const QString& ad, pugi::xml_document& belge) {
        const QByteArray* veri = parca(ad);
        return veri &&
               belge.load_buffer(veri->constData(), static_cast<size_t>(veri->size()), OkumaBicimi);
    }

    // The part a relationship of the given type points at, from the part's relationships.
    QString iliskiHedefi(const QString& kaynakParca, const QString& idVeyaTur, bool turle) {
        pugi::xml_document rels;
        if (!xmlOku(iliskilerYolu(kaynakParca), rels)) {
            return {};
        }
        for (const pugi::xml_node r : rels.child("Relationships").children("Relationship")) {
            const bool uygun =
                turle ? niteligi(r, "Type").endsWith(idVeyaTur) : niteligi(r, "Id") == idVeyaTur;
            if (uygun) {
                return yol(klasoru(kaynakParca), niteligi(r, "Target"));
            }
        }
        return {};
    }

    pugi::xml_node sayfaVerisi() { return sayfa.child("worksheet").child("sheetData"); }

    // Must run after row numbers change in the tree, since the keys are copies of the "r"
    // attributes. A row without that attribute lands under key 0.
    void satirlariDizinle() {
        satirlar.clear();
        for (pugi::xml_node satir : sayfaVerisi().children("row")) {
            satirlar.insert(satir.attribute("r").as_int(), satir);
        }
    }

    // Finds a row, or makes it when `olustur` is set. Rows must stand in ascending order in the
    // sheet, so a new one goes before the first row with a higher number: with rows 1 and 5
    // present, row 3 is inserted before 5. The index is updated along with the tree.
    pugi::xml_node satir(int no, bool olustur) {
        const auto bulunan = satirlar.constFind(no);
        if (bulunan != satirlar.constEnd()) {
            return *bulunan;
        }
        if (!olustur) {
            return {};
        }
        pugi::xml_node veri = sayfaVerisi();
        const auto sonraki = satirlar.upperBound(no);
        pugi::xml_node yeni = sonraki == satirlar.end() ? veri.append_child("row")
                                                        : veri.insert_child_before("row", *sonraki);
        yeni.append_attribute("r") = no;
        satirlar.insert(no, yeni);
        return yeni;
    }

    // Gives 0 when the cell has no readable address, a value below every real column.
    static int hucreSutunu(const pugi::xml_node& c) {
        Adres adres;
        return adresCoz(niteligi(c, "r"), adres) ? adres.sutun : 0;
    }

    // Walks the row's cells, which stand in column order, and stops at the first one past the
    // wanted column; that cell is also where a new one must be inserted. Without `olustur` nothing
    // in the tree changes and a null node is returned for a missing row or cell.
    pugi::xml_node hucre(const Adres& adres, bool olustur) {
        pugi::xml_node sira = satir(adres.satir, olustur);
        if (!sira) {
            return {};
        }
        pugi::xml_node sonraki;
        for (pugi::xml_node c : sira.children("c")) {
            const int sutun = hucreSutunu(c);
            if (sutun == adres.sutun) {
                return c;
            }
            if (sutun > adres.sutun) {
                sonraki = c;
                break;
            }
        }
        if (!olustur) {
            return {};
        }
        // This optional hint gives the columns the row covers and could be wrong once a cell is
        // added, so it is dropped instead of recalculated.
        sira.remove_attribute("spans");
        pugi::xml_node yeni =
            sonraki ? sira.insert_child_before("c", sonraki) : sira.append_child("c");
        yeni.append_attribute("r") = hucreAdresi(adres.satir, adres.sutun).toUtf8().constData();
        const int bicim = varsayilanBicim(sira, adres.sutun);
        if (bicim > 0) {
            yeni.append_attribute("s") = bicim;
        }
        return yeni;
    }

    // A cell the template never wrote takes its row's format, else its column's, as the
    // spreadsheet would show it.
    int varsayilanBicim(const pugi::xml_node& sira, int sutun) {
        if (sira.attribute("customFormat").as_bool()) {
            return sira.attribute("s").as_int();
        }
        for (const pugi::xml_node col : sayfa.child("worksheet").child("cols").children("col")) {
            if (col.attribute("min").as_int() <= sutun && sutun <= col.attribute("max").as_int()) {
                return col.attribute("style").as_int();
            }
        }
        return 0;
    }

    // Takes out the type and every child, a formula as well as a value, because an old type would
    // make the next value be read wrongly. The address and the format index stay, so the cell
    // keeps its look.
    static void degeriTemizle(pugi::xml_node c) {
        c.remove_attribute("t");
        while (pugi::xml_node cocuk = c.first_child()) {
            c.remove_child(cocuk);
        }
    }

    // Parses the stylesheet on the first call. Adding or looking up formats makes sense only when
    // this returns true, meaning there is a list of cell formats.
    bool bicimleriHazirla() {
        if (!bicimlerOkundu) {
            bicimlerOkundu = true;
            if (!bicimYolu.isEmpty()) {
                xmlOku(bicimYolu, bicimler);
            }
        }
        return bicimler.child("styleSheet").child("cellXfs");
    }

    // Returns the id of the number format with the program's date code, adding it when absent.
    // Custom ids begin at 164, hence the start from 163: an empty list yields 164, and one whose
    // highest id is 170 yields 171.
    int tarihBicimNo() {
        pugi::xml_node sayfaBicimi = bicimler.child("styleSheet");
        pugi::xml_node numFmts = sayfaBicimi.child("numFmts");
        int enBuyuk = 163;
        for (const pugi::xml_node f : numFmts.children("numFmt")) {
            if (niteligi(f, "formatCode") == TarihBicimi) {
                return f.attribute("numFmtId").as_int();
            }
            enBuyuk = std::max(enBuyuk, f.attribute("numFmtId").as_int());
        }
        if (!numFmts) {
            // The schema wants the number formats before all other children of the stylesheet.
            numFmts = sayfaBicimi.prepend_child("numFmts");
        }
        pugi::xml_node yeni = numFmts.append_child("numFmt");
        yeni.append_attribute("numFmtId") = enBuyuk + 1;
        yeni.append_attribute("formatCode") = TarihBicimi.toUtf8().constData();
        sayiyiGuncelle(numFmts);
        return enBuyuk + 1;
    }

    // The "count" attribute has to agree with the number of child elements, so this is called
    // after each change to such a list. Comments and text between the elements are not counted.
    static void sayiyiGuncelle(pugi::xml_node liste) {
        int sayi = 0;
        for (auto it = liste.begin(); it != liste.end(); ++it) {
            sayi += it->type() == pugi::node_element ? 1 : 0;
        }
        pugi::xml_attribute count = liste.attribute("count");
        if (!count) {
            count = liste.append_attribute("count");
        }
        count = sayi;
    }

    // The built-in ids are tested first; any other id is judged by its format code, and an id with
    // no entry is taken as no date.
    bool tarihBicimiMi(int numFmtId) {
        if (yerlesikTarihBicimi(numFmtId)) {
            return true;
        }
        for (const pugi::xml_node f :
             bicimler.child("styleSheet").child("numFmts").children("numFmt")) {
            if (f.attribute("numFmtId").as_int() == numFmtId) {
                return tarihBicimKodu(niteligi(f, "formatCode"));
            }
        }
        return false;
    }

    // The cell format to show a date with: the cell's own when it already shows dates, else a
    // copy of it that does.
    int tarihIcinBicim(int bicim) {
        if (!bicimleriHazirla()) {
            return bicim;
        }
        if (const auto bulunan = tarihBicimleri.constFind(bicim);
            bulunan != tarihBicimleri.cend()) {
            return *bulunan;
        }
        pugi::xml_node cellXfs = bicimler.child("styleSheet").child("cellXfs");
        QVector<pugi::xml_node> xfler;
        for (pugi::xml_node xf : cellXfs.children("xf")) {
            xfler.append(xf);
        }
        // An index past the end of the list gives a null node, and a bare format is then made
        // instead of a copy.
        const pugi::xml_node kaynak = bicim < xfler.size() ? xfler[bicim] : pugi::xml_node();
        int sonuc = bicim;
        if (!kaynak || !tarihBiciminde(kaynak)) {
            pugi::xml_node yeni = kaynak ? cellXfs.append_copy(kaynak) : cellXfs.append_child("xf");
            // The copy may already carry either attribute; adding a second one of the same name
            // would make the XML invalid, so an existing one is overwritten.
            const int no = tarihBicimNo();
            (yeni.attribute("numFmtId") ? yeni.attribute("numFmtId")
                                        : yeni.append_attribute("numFmtId")) = no;
            (yeni.attribute("applyNumberFormat") ? yeni.attribute("applyNumberFormat")
                                                 : yeni.append_attribute("applyNumberFormat")) = 1;
            sayiyiGuncelle(cellXfs);
            bicimlerDegisti = true;
            // `xfler` was filled before the append, so its size is the index of the new last
            // entry.
            sonuc = static_cast<int>(xfler.size());
        }
        tarihBicimleri.insert(bicim, sonuc);
        return sonuc;
    }

    bool tarihBiciminde(const pugi::xml_node& xf) {
        return tarihBicimiMi(xf.attribute("numFmtId").as_int());
    }

    // Turns a cell into text, a number or an invalid QVariant when it holds no value. Dates come
    // back as their day numbers, since the format is not looked at, and a stored boolean comes
    // back as 1 or 0. For a formula the result saved beside it is read.
    QVariant deger(const pugi::xml_node& c) const {
        const QString tur = niteligi(c, "t");
        if (tur == QLatin1String("inlineStr")) {
            return dizeMetni(c.child("is"));
        }
        const pugi::xml_node v = c.child("v");
        if (!v) {
            return {};
        }
        const QString icerik = metin(v);
        if (tur == QLatin1String("s")) {
            const int no = icerik.toInt();
            // An index outside the shared strings yields an empty string, which also covers a
            // workbook whose string table could not be read.
            return no >= 0 && no < ortakDizeler.size() ? ortakDizeler[no] : QString();
        }
        if (tur == QLatin1String("str") || tur == QLatin1String("e")) {
            return icerik;
        }
        bool tamam = false;
        const double sayi = icerik.toDouble(&tamam);
        // Content that is not a number is passed on as text, so nothing in the cell is lost.
        return tamam ? QVariant(sayi) : QVariant(icerik);
    }

    // The dimension the spreadsheet keeps as a hint must cover every cell written.
    void boyutuGuncelle() {
        int enKucukSatir = 0, enBuyukSatir = 0, enKucukSutun = 0, enBuyukSutun = 0;
        for (auto it = satirlar.cbegin(); it != satirlar.cend(); ++it) {
            for (const pugi::xml_node c : it.value().children("c")) {
                const int sutun = hucreSutunu(c);
                if (enKucukSatir == 0 || it.key() < enKucukSatir)
                    enKucukSatir = it.key();
                enBuyukSatir = std::max(enBuyukSatir, it.key());
                if (enKucukSutun == 0 || sutun < enKucukSutun)
                    enKucukSutun = sutun;
                enBuyukSutun = std::max(enBuyukSutun, sutun);
            }
        }
        pugi::xml_node boyut = sayfa.child("worksheet").child("dimension");
        if (!boyut) {
            return;
        }
        const QString ref = enKucukSatir == 0
                                ? QStringLiteral("A1")
                                : hucreAdresi(enKucukSatir, enKucukSutun) + QLatin1Char(':') +
                                      hucreAdresi(enBuyukSatir, enBuyukSutun);
        boyut.attribute("ref").set_value(ref.toUtf8().constData());
    }

    // The calculation chain names formula cells; after values replace formulas it would be
    // stale, and the spreadsheet repairs such a file. It is only a cache: drop it.
    void hesapZinciriniBirak() {
        const QString zincir = QStringLiteral("xl/calcChain.xml");
        if (!parca(zincir)) {
            return;
        }
        parcaSil(zincir);
        pugi::xml_document turler;
        if (xmlOku(QStringLiteral("[Content_Types].xml"), turler)) {
            for (pugi::xml_node o : turler.child("Types").children("Override")) {
                if (niteligi(o, "PartName") == QLatin1String("/xl/calcChain.xml")) {
                    turler.child("Types").remove_child(o);
                    // Leaving the loop here matters, as the iterator stands on the node just
                    // removed.
                    break;
                }
            }
            *parca(QStringLiteral("[Content_Types].xml")) = xmlMetni(turler);
        }
        const QString iliskiler = QStringLiteral("xl/_rels/workbook.xml.rels");
        pugi::xml_document rels;
        if (xmlOku(iliskiler, rels)) {
            for (pugi::xml_node r : rels.child("Relationships").children("Relationship")) {
                if (niteligi(r, "Target").endsWith(QLatin1String("calcChain.xml"))) {
                    rels.child("Relationships").remove_child(r);
                    break;
                }
            }
            *parca(iliskiler) = xmlMetni(rels);
        }
    }
};

namespace {

// The reason a file is no readable archive, as the user can act on it.
QString zipHatasi(int kod) {
    switch (kod) {
        case ZIP_ER_NOZIP:
            return QStringLiteral("xlsx çalışma kitabı değil (eski .xls ya da başka bir dosya)");
        case ZIP_ER_INCONS:
        case ZIP_ER_CRC:
        case ZIP_ER_EOF:
        case ZIP_ER_READ:
        case ZIP_ER_COMPNOTSUPP:
            return QStringLiteral("dosya bozuk ya da eksik");
        default: {
            zip_error_t z;
            zip_error_init_with_code(&z, kod);
            const QString metin = QString::fromUtf8(zip_error_strerror(&z));
            // The message belongs to `z`, so it is copied into a QString before `z` is released.
            zip_error_fini(&z);
            return metin;
        }
    }
}

// Reads every entry into memory in archive order. The first failure ends the loop, and `parcalar`
// may then hold part of the entries, so it is of use only when true is returned.
bool zipOku(const QString& dosya, QVector<std::pair<QString, QByteArray>>& parcalar,
            QString& hata) {
    int kod = 0;
    zip_t* arsiv = zip_open(QFile::encodeName(dosya).constData(), ZIP_RDONLY, &kod);
    if (!arsiv) {
        hata = zipHatasi(kod);
        return false;
    }
    const zip_int64_t sayi = zip_get_num_entries(arsiv, 0);
    bool tamam = true;
    qint64 toplam = 0;
    for (zip_int64_t i = 0; i < sayi && tamam; ++i) {
        zip_stat_t bilgi;
        zip_stat_init(&bilgi);
        if (zip_stat_index(arsiv, static_cast<zip_uint64_t>(i), 0, &bilgi) != 0) {
            tamam = false;
            break;
        }
        toplam += static_cast<qint64>(bilgi.size);
        // Checked before the buffer is allocated, so an archive that unpacks to far more than its
        // file size is refused early. The entry's own size is compared unsigned as well, since a
        // huge one could turn negative in the signed total and pass under the limit.
        if (bilgi.size > static_cast<zip_uint64_t>(EnBuyukAcilmisKitap) ||
            toplam > EnBuyukAcilmisKitap) {
            zip_discard(arsiv);
            hata = QStringLiteral("açılmış boyutu %1 MB sınırını aşıyor")
                       .arg(EnBuyukAcilmisKitap >> 20);
            return false;
        }
        QByteArray veri(static_cast<qsizetype>(bilgi.size), Qt::Uninitialized);
        zip_file_t* dosyaParcasi = zip_fopen_index(arsiv, static_cast<zip_uint64_t>(i), 0);
        // A read that gives fewer bytes than the entry declares counts as a failure, as the rest
        // of the uninitialized buffer would be garbage.
        tamam = dosyaParcasi && zip_fread(dosyaParcasi, veri.data(), bilgi.size) ==
                                    static_cast<zip_int64_t>(bilgi.size);
        if (dosyaParcasi) {
            zip_fclose(dosyaParcasi);
        }
        parcalar.append({QString::fromUtf8(bilgi.name), veri});
    }
    if (!tamam) {
        hata = zipHatasi(zip_error_code_zip(zip_get_error(arsiv)));
    }
    // The archive was only read, so it is closed without any attempt to write.
    zip_discard(arsiv);
    return tamam;
}

// Writes the parts in the order they are given. Libzip reads the buffers when the archive is
// closed, not when they are added, so `parcalar` must stay alive and unchanged until this returns.
bool zipYaz(const QString& dosya, const QVector<std::pair<QString, QByteArray>>& parcalar,
            QString& hata) {
    int kod = 0;
    zip_t* arsiv = zip_open(QFile::encodeName(dosya).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!arsiv) {
        zip_error_t z;
        zip_error_init_with_code(&z, kod);
        hata = QString::fromUtf8(zip_error_strerror(&z));
        zip_error_fini(&z);
        return false;
    }
    for (const auto& [ad, veri] : parcalar) {
        zip_source_t* kaynak =
            zip_source_buffer(arsiv, veri.constData(), static_cast<zip_uint64_t>(veri.size()), 0);
        if (!kaynak || zip_file_add(arsiv, ad.toUtf8().constData(), kaynak, ZIP_FL_ENC_UTF_8) < 0) {
            // Ownership of the source passes to the archive only when the add succeeds; after a
            // failure it still has to be freed here.
            if (kaynak) {
                zip_source_free(kaynak);
            }
            hata = QString::fromUtf8(zip_strerror(arsiv));
            zip_discard(arsiv);
            return false;
        }
    }
    // The real writing happens in this call, so a full disk shows up here. A failed close leaves
    // the archive open, and it must still be discarded.
    if (zip_close(arsiv) != 0) {
        hata = QString::fromUtf8(zip_strerror(arsiv));
        zip_discard(arsiv);
        return false;
    }
    return true;
}

}  // namespace

CalismaKitabi::CalismaKitabi(std::unique_ptr<Ic> ic) : d(std::move(ic)) {}
// Defined here because deleting through the unique_ptr needs the complete type of Ic.
CalismaKitabi::~CalismaKitabi() = default;

// Returns null on failure, with the reason in `hata` when the caller passed one. The steps depend
// on each other: the package relationships give the workbook, the workbook gives the id of its
// first sheet, and the workbook's relationships turn that id into a part. Missing styles or shared
// strings are not an error.
std::unique_ptr<CalismaKitabi> CalismaKitabi::ac(const QString& dosya, QString* hata) {
    QString neden;
    auto ic = std::make_unique<Ic>();
    auto basarisiz = [&](const QString& metin) {
        if (hata) {
            *hata = metin;
        }
        return nullptr;
    };
    if (!QFileInfo(dosya).isFile()) {
        return basarisiz(QStringLiteral("Dosya bulunamadı: %1").arg(dosya));
    }
    // Looks at the packed size before anything is read; zipOku limits the unpacked size
    // separately. The shift by 20 turns bytes into megabytes for the message.
    if (QFileInfo(dosya).size() > EnBuyukKitapDosyasi) {
        return basarisiz(
            QStringLiteral("Çalışma kitabı okunamadı: %1 (dosya %2 MB sınırını aşıyor)")
                .arg(dosya)
                .arg(EnBuyukKitapDosyasi >> 20));
    }
    if (!zipOku(dosya, ic->parcalar, neden)) {
        return basarisiz(QStringLiteral("Çalışma kitabı okunamadı: %1 (%2)").arg(dosya, neden));
    }
    const QString kitap = ic->iliskiHedefi(QString(), QStringLiteral("/officeDocument"), true);
    pugi::xml_document kitapXml;
    if (kitap.isEmpty() || !ic->xmlOku(kitap, kitapXml)) {
        return basarisiz(QStringLiteral("Çalışma kitabı değil: %1").arg(dosya));
    }
    const pugi::xml_node ilkSayfa = kitapXml.child("workbook").child("sheets").child("sheet");
    if (!ilkSayfa) {
        return basarisiz(QStringLiteral("Çalışma kitabında sayfa yok: %1").arg(dosya));
    }
    ic->kitapYolu = kitap;
    ic->sayfaAdi = niteligi(ilkSayfa, "name");
    ic->sayfaYolu = ic->iliskiHedefi(kitap, niteligi(ilkSayfa, "r:id"), false);
    if (ic->sayfaYolu.isEmpty() || !ic->xmlOku(ic->sayfaYolu, ic->sayfa) ||
        !ic->sayfa.child("worksheet").child("sheetData")) {
        return basarisiz(QStringLiteral("Çalışma kitabının ilk sayfası okunamadı: %1").arg(dosya));
    }
    ic->bicimYolu = ic->iliskiHedefi(kitap, QStringLiteral("/styles"), true);
    const QString dizeler = ic->iliskiHedefi(kitap, QStringLiteral("/sharedStrings"), true);
    pugi::xml_document dizeXml;
    if (!dizeler.isEmpty() && ic->xmlOku(dizeler, dizeXml)) {
        for (const pugi::xml_node si : dizeXml.child("sst").children("si")) {
            ic->ortakDizeler.append(dizeMetni(si));
        }
    }
    ic->satirlariDizinle();
    // The index is sorted, so its last key is the highest row number. That number, not the count
    // of rows, is what matters: satirlar() makes one entry for each row up to it, so a lone row
    // with a huge number would be costly.
    if (!ic->satirlar.isEmpty() && ic->satirlar.lastKey() > EnCokKitapSatiri) {
        return basarisiz(
            QStringLiteral("Çalışma kitabı okunamadı: %1 (satır sayısı %2 sınırını aşıyor)")
                .arg(dosya)
                .arg(EnCokKitapSatiri));
    }
    return std::unique_ptr<CalismaKitabi>(new CalismaKitabi(std::move(ic)));
}

// Stores the text inside the cell itself, which leaves the shared string table and its indexes
// untouched. The content stays text whatever it looks like: "007" keeps its zeros and "=A1" does
// not become a formula.
void CalismaKitabi::yaz(const QString& adres, const QString& metin) {
    pugi::xml_node c = d->hucre(adresGerekli(adres), true);
    Ic::degeriTemizle(c);
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node t = c.append_child("is").append_child("t");
    const QString temiz = xmlIcinTemizle(metin);
    // Without this mark the spreadsheet may drop spaces at the ends of the text.
    if (temiz != temiz.trimmed() || temiz.contains(QLatin1Char('\n'))) {
        t.append_attribute("xml:space") = "preserve";
    }
    t.text().set(temiz.toUtf8().constData());
}

// NaN and infinity have no form in a cell, so they leave it empty but formatted. Other values are
// written with the fewest digits that read back as the same double, so 0.1 is stored as "0.1".
void CalismaKitabi::yaz(const QString& adres, double sayi) {
    pugi::xml_node c = d->hucre(adresGerekli(adres), true);
    Ic::degeriTemizle(c);
    if (!std::isfinite(sayi)) {
        return;
    }
    c.append_child("v").text().set(
        QString::number(sayi, 'g', QLocale::FloatingPointShortest).toUtf8().constData());
}

// Stores the day number and makes sure the cell's format shows it as a date: 2024-01-01 is written
// as 45292. An invalid date empties the cell.
void CalismaKitabi::yaz(const QString& adres, const QDate& tarih) {
    if (!tarih.isValid()) {
        bosalt(adres);
        return;
    }
    yaz(adres, static_cast<double>(SifirGunu.daysTo(tarih)));
    // The call above has created the cell if it was missing, so it is found here without asking
    // for creation.
    pugi::xml_node c = d->hucre(adresGerekli(adres), false);
    const int bicim = d->tarihIcinBicim(c.attribute("s").as_int());
    if (bicim > 0) {
        (c.attribute("s") ? c.attribute("s") : c.append_attribute("s")) = bicim;
    }
}

// Picks the overload from the type held in the variant, not from its content: a string of digits
// stays text. A date with a time loses the time of day, and an empty variant clears the cell.
void CalismaKitabi::yazDeger(const QString& adres, const QVariant& deger) {
    if (deger.isNull() || !deger.isValid()) {
        bosalt(adres);
        return;
    }
    switch (deger.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            yaz(adres, deger.toDouble());
            return;
        case QMetaType::QDate:
            yaz(adres, deger.toDate());
            return;
        case QMetaType::QDateTime:
            yaz(adres, deger.toDateTime().date());
            return;
        default:
            yaz(adres, deger.toString());
    }
}

// A cell that does not exist is left that way, so clearing does not grow the sheet. The format
// stays.
void CalismaKitabi::bosalt(const QString& adres) {
    if (pugi::xml_node c = d->hucre(adresGerekli(adres), false)) {
        Ic::degeriTemizle(c);
    }
}

// Looks up without creating, so reading leaves the tree unchanged; a missing cell and an empty one
// both give an invalid QVariant.
QVariant CalismaKitabi::oku(const QString& adres) const {
    const pugi::xml_node c = d->hucre(adresGerekli(adres), false);
    return c ? d->deger(c) : QVariant();
}

void CalismaKitabi::bicimKopyala(const QString& kaynak, const QString& hedef) {
    const Adres k = adresGerekli(kaynak);
    const pugi::xml_node kc = d->hucre(k, false);
    // A source cell that does not exist still has a look, taken from its row or column, and that
    // is what is copied. The target is created if needed and keeps its value.
    const int bicim =
        kc ? kc.attribute("s").as_int() : d->varsayilanBicim(d->satir(k.satir, false), k.sutun);
    pugi::xml_node hc = d->hucre(adresGerekli(hedef), true);
    (hc.attribute("s") ? hc.attribute("s") : hc.append_attribute("s")) = bicim;
}

QString CalismaKitabi::sayfaAdi() const {
    return d->sayfaAdi;
}

int CalismaKitabi::kagitBoyutu() const {
    return d->sayfa.child("worksheet").child("pageSetup").attribute("paperSize").as_int(0);
}

// Collects the size and font a cell is shown with. For a cell in a merged range the whole range is
// measured and the format is that of its top left cell: B2 inside A1:C2 gives the width of A to C,
// the height of rows 1 and 2 and the font of A1. Widths are in the sheet's character units and
// heights in points.
HucreGorunumu CalismaKitabi::gorunum(const QString& adres) const {
    Adres ilk = adresGerekli(adres);
    Adres son = ilk;
    const pugi::xml_node sayfa = d->sayfa.child("worksheet");
    for (const pugi::xml_node m : sayfa.child("mergeCells").children("mergeCell")) {
        const QStringList uclar = niteligi(m, "ref").split(QLatin1Char(':'));
        Adres a;
        Adres b;
        if (uclar.size() == 2 && adresCoz(uclar[0], a) && adresCoz(uclar[1], b) &&
            a.satir <= ilk.satir && ilk.satir <= b.satir && a.sutun <= ilk.sutun &&
            ilk.sutun <= b.sutun) {
            ilk = a;
            son = b;
            break;
        }
    }
    const pugi::xml_node bicim = sayfa.child("sheetFormatPr");
    HucreGorunumu g;
    for (int sutun = ilk.sutun; sutun <= son.sutun; ++sutun) {
        // The sheet's default width if it states one, else the base width plus 0.43, which is 8.43
        // when neither is given. A column entry covering this column replaces it.
        double genislik = bicim.attribute("defaultColWidth")
                              .as_double(bicim.attribute("baseColWidth").as_double(8) + 0.43);
        for (const pugi::xml_node col : sayfa.child("cols").children("col")) {
            if (col.attribute("min").as_int() <= sutun && sutun <= col.attribute("max").as_int()) {
                genislik = col.attribute("width").as_double(genislik);
            }
        }
        g.genislik += genislik;
    }
    for (int satir = ilk.satir; satir <= son.satir; ++satir) {
        // A row that is not in the sheet gives a null node, whose height falls back to the default
        // of the sheet or to 15.
        const pugi::xml_node sira = d->satir(satir, false);
        g.yukseklik +=
            sira.attribute("ht").as_double(bicim.attribute("defaultRowHeight").as_double(15));
    }
    const pugi::xml_node c = d->hucre(ilk, false);
    const int no =
        c ? c.attribute("s").as_int() : d->varsayilanBicim(d->satir(ilk.satir, false), ilk.sutun);
    if (!d->bicimleriHazirla()) {
        return g;
    }
    const pugi::xml_node stil = d->bicimler.child("styleSheet");
    pugi::xml_node xf = stil.child("cellXfs").child("xf");
    // Formats and fonts are referred to by position, so the walk takes that many steps. If the
    // list is too short the node becomes null, and the reads below fall back to their defaults.
    for (int i = 0; i < no && xf; ++i) {
        xf = xf.next_sibling("xf");
    }
    pugi::xml_node yazi = stil.child("fonts").child("font");
    for (int i = 0; i < xf.attribute("fontId").as_int() && yazi; ++i) {
        yazi = yazi.next_sibling("font");
    }
    g.punto = yazi.child("sz").attribute("val").as_double(11);
    const pugi::xml_node kalin = yazi.child("b");
    // The element alone turns the style on: <b/> is bold, while <b val="0"/> is not.
    g.kalin = kalin && kalin.attribute("val").as_bool(true);
    const pugi::xml_node italik = yazi.child("i");
    g.italik = italik && italik.attribute("val").as_bool(true);
    g.sarar = xf.child("alignment").attribute("wrapText").as_bool();
    g.sigdirir = xf.child("alignment").attribute("shrinkToFit").as_bool();
    return g;
}

// A name defined for the first sheet (local id 0) wins over one of the same name for the whole
// workbook, wherever the two stand in the list; names local to other sheets are passed over. The
// workbook part is parsed anew at each call, so changes made by satirEkle are seen.
QString CalismaKitabi::tanimliAd(const QString& ad) const {
    pugi::xml_document kitap;
    if (d->kitapYolu.isEmpty() || !d->xmlOku(d->kitapYolu, kitap)) {
        return {};
    }
    QString genel;
    for (const pugi::xml_node n : kitap.child("workbook").child("definedNames").children()) {
        if (niteligi(n, "name") != ad) {
            continue;
        }
        if (n.attribute("localSheetId").as_int(-1) == 0) {
            return metin(n);
        }
        if (!n.attribute("localSheetId")) {
            genel = metin(n);
        }
    }
    return genel;
}

// Drops only the list of ranges; the cells and their contents stay where they are.
void CalismaKitabi::birlesmeleriKaldir() {
    pugi::xml_node sayfa = d->sayfa.child("worksheet");
    sayfa.remove_child("mergeCells");
}

// Removes a column and moves everything to its right one place left, in the cells, the column
// widths and the merged ranges. With B1:D1 merged, deleting column B keeps B1, drops the covered
// C1, renames D1 to C1 and leaves the range as B1:C1.
void CalismaKitabi::sutunSil(int sutun) {
    if (sutun < 1) {
        throw std::invalid_argument("geçersiz sütun");
    }
    pugi::xml_node sayfa = d->sayfa.child("worksheet");
    // A merged range that begins in the column and goes on to its right keeps its first cell
    // (a title over the columns): that cell takes the place of the one next to it, which the
    // range covers.
    QSet<int> basiKalanlar;
    // Has to come before the cells and ranges are changed below, since it compares the old column
    // numbers.
    for (const pugi::xml_node m : sayfa.child("mergeCells").children("mergeCell")) {
        const QStringList uclar = niteligi(m, "ref").split(QLatin1Char(':'));
        Adres bas, son;
        if (uclar.size() == 2 && adresCoz(uclar[0], bas) && adresCoz(uclar[1], son) &&
            bas.sutun == sutun && son.sutun > sutun) {
            basiKalanlar.insert(bas.satir);
        }
    }
    for (auto it = d->satirlar.cbegin(); it != d->satirlar.cend(); ++it) {
        pugi::xml_node satir = it.value();
        const bool basiKalir = basiKalanlar.contains(it.key());
        satir.remove_attribute("spans");
        for (pugi::xml_node c = satir.child("c"); c;) {
            // Taken before the cell may be removed, as a removed node has no usable sibling.
            pugi::xml_node sonraki = c.next_sibling("c");
            Adres a;
            // When the address cannot be read `a` stays at column 0, so none of the branches
            // applies and the cell is left alone.
            adresCoz(niteligi(c, "r"), a);
            if (a.sutun == sutun) {
                if (!basiKalir) {
                    satir.remove_child(c);
                }
            } else if (a.sutun == sutun + 1 && basiKalir) {
                satir.remove_child(c);
            } else if (a.sutun > sutun) {
                c.attribute("r").set_value(hucreAdresi(a.satir, a.sutun - 1).toUtf8().constData());
            }
            c = sonraki;
        }
    }
    for (pugi::xml_node col = sayfa.child("cols").child("col"); col;) {
        pugi::xml_node sonraki = col.next_sibling("col");
        int en = col.attribute("min").as_int();
        int son = col.attribute("max").as_int();
        if (en == sutun && son == sutun) {
            sayfa.child("cols").remove_child(col);
        } else {
            // A range past the column moves left as a whole and one that spans it loses a column:
            // deleting column 3 turns 4-6 into 3-5 and 2-5 into 2-4. An entry for exactly that
            // column was removed above.
            if (en > sutun)
                --en;
            if (son >= sutun)
                --son;
            col.attribute("min") = en;
            col.attribute("max") = son;
        }
        col = sonraki;
    }
    // The schema does not allow an empty list of columns, so the element goes with its last entry.
    // The merged ranges get the same treatment below.
    if (sayfa.child("cols") && !sayfa.child("cols").child("col")) {
        sayfa.remove_child("cols");
    }
    pugi::xml_node birlesmeler = sayfa.child("mergeCells");
    for (pugi::xml_node m = birlesmeler.child("mergeCell"); m;) {
        pugi::xml_node sonraki = m.next_sibling("mergeCell");
        const QStringList uclar = niteligi(m, "ref").split(QLatin1Char(':'));
        Adres bas, son;
        if (uclar.size() == 2 && adresCoz(uclar[0], bas) && adresCoz(uclar[1], son)) {
            if (bas.sutun > sutun)
                --bas.sutun;
            if (son.sutun >= sutun)
                --son.sutun;
            // The range lay wholly in the deleted column (its end is now before its start) or has
            // shrunk to one cell. B1:B3 is the first case and A1:B1 the second when B is deleted;
            // neither is a valid merge any more.
            if (son.sutun < bas.sutun || (bas.sutun == son.sutun && bas.satir == son.satir)) {
                birlesmeler.remove_child(m);
            } else {
                m.attribute("ref").set_value((hucreAdresi(bas.satir, bas.sutun) + QLatin1Char(':') +
                                              hucreAdresi(son.satir, son.sutun))
                                                 .toUtf8()
                                                 .constData());
            }
        }
        m = sonraki;
    }
    if (birlesmeler) {
        if (!birlesmeler.child("mergeCell")) {
            sayfa.remove_child(birlesmeler);
        } else {
            Ic::sayiyiGuncelle(birlesmeler);
        }
    }
}

namespace {

// A row number moved by an insertion of `adet` rows before row `yer`.
int kaydir(int satir, int yer, int adet) {
    return satir >= yer ? satir + adet : satir;
}

// Every cell reference in a formula-like text ("'Sayfa1'!$A$1:$J$46") moved down.
QString referanslariKaydir(const QString& metin, int yer, int adet) {
    static const QRegularExpression ref(
        QStringLiteral("(\\$?[A-Z]{1,3}\\$?)([0-9]{1,7})(?![0-9])"));
    QString sonuc;
    qsizetype son = 0;
    for (auto it = ref.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies from the end of the previous row number up to this one, which takes in the column
        // letters of the current reference.
        sonuc += metin.mid(son, m.capturedStart(2) - son);
        sonuc += QString::number(kaydir(m.captured(2).toInt(), yer, adet));
        son = m.capturedEnd(2);
    }
    return sonuc + metin.mid(son);
}

}  // namespace

// Inserts `adet` rows before row `yer` and gives them the look, not the values, of row `ornek`.
// That row must lie above `yer`, so the insertion does not move it. With `yer` 10 and `adet` 3,
// the old row 10 becomes 13 and rows 10 to 12 are new.
void CalismaKitabi::satirEkle(int yer, int adet, int ornek) {
    if (yer < 1 || adet < 0 || ornek < 1 || ornek >= yer ||
        (!d->satirlar.isEmpty() && d->satirlar.lastKey() + qint64(adet) > EnCokKitapSatiri)) {
        throw std::invalid_argument("geçersiz satır ekleme");
    }
    if (adet == 0) {
        return;
    }
    // Goes from the last row upward and stops at the first one above the insertion. The rows keep
    // their order in the tree, so only their numbers and their cells' addresses change.
    for (auto it = d->satirlar.end(); it != d->satirlar.begin();) {
        --it;
        if (it.key() < yer) {
            break;
        }
        pugi::xml_node satir = it.value();
        satir.attribute("r") = it.key() + adet;
        for (pugi::xml_node c : satir.children("c")) {
            c.attribute("r").set_value(
                hucreAdresi(it.key() + adet, Ic::hucreSutunu(c)).toUtf8().constData());
        }
    }
    // The keys still hold the old numbers; without this, satir would return a moved row in place
    // of creating a new one.
    d->satirlariDizinle();
    const pugi::xml_node model = d->satir(ornek, false);
    // If the model row is not in the sheet there is nothing to copy, and the inserted rows stay
    // absent, which the spreadsheet shows as empty.
    for (int r = yer; r < yer + adet && model; ++r) {
        pugi::xml_node yeni = d->satir(r, true);
        for (const char* nitelik : {"s", "customFormat", "ht", "customHeight"}) {
            if (const pugi::xml_attribute a = model.attribute(nitelik)) {
                yeni.append_attribute(nitelik) = a.value();
            }
        }
        // Each formatted cell is created empty, so borders and fills carry on through the new
        // rows. A model cell without a format index leaves the one hucre chose.
        for (const pugi::xml_node c : model.children("c")) {
            pugi::xml_node hc = d->hucre({r, Ic::hucreSutunu(c)}, true);
            if (const pugi::xml_attribute s = c.attribute("s")) {
                (hc.attribute("s") ? hc.attribute("s") : hc.append_attribute("s")) = s.value();
            }
        }
    }
    pugi::xml_node sayfa = d->sayfa.child("worksheet");
    // A range below the insertion moves down whole, and one that crosses it grows: with 3 rows
    // inserted at 10, A5:A12 becomes A5:A15.
    for (pugi::xml_node m : sayfa.child("mergeCells").children("mergeCell")) {
        m.attribute("ref").set_value(
            referanslariKaydir(niteligi(m, "ref"), yer, adet).toUtf8().constData());
    }
    // The first sheet's print area and titles follow the rows they name.
    pugi::xml_document kitap;
    if (!d->kitapYolu.isEmpty() && d->xmlOku(d->kitapYolu, kitap)) {
        for (pugi::xml_node ad : kitap.child("workbook").child("definedNames").children()) {
            // Names local to the first sheet are the ones changed. The workbook is then written
            // back into its part, as no parsed copy of it is kept for saving.
            if (ad.attribute("localSheetId").as_int(-1) == 0) {
                ad.text().set(referanslariKaydir(metin(ad), yer, adet).toUtf8().constData());
            }
        }
        *d->parca(d->kitapYolu) = xmlMetni(kitap);
    }
}

// Entry 0 is row 1 and, inside a row, entry 0 is column A. Rows absent from the sheet come out as
// empty lists, and each list ends at its last cell with a value, so lengths differ: a sheet with
// only C2 filled gives an empty list and one of three entries.
QVector<QVector<QVariant>> CalismaKitabi::satirlar() const {
    QVector<QVector<QVariant>> sonuc;
    if (d->satirlar.isEmpty()) {
        return sonuc;
    }
    sonuc.resize(d->satirlar.lastKey());
    for (auto it = d->satirlar.cbegin(); it != d->satirlar.cend(); ++it) {
        if (it.key() < 1) {
            continue;
        }
        QVector<QVariant>& satir = sonuc[it.key() - 1];
        for (const pugi::xml_node c : it.value().children("c")) {
            const int sutun = Ic::hucreSutunu(c);
            const QVariant deger = d->deger(c);
            // Cells that carry just a format are skipped, so they do not lengthen the row.
            if (sutun < 1 || deger.isNull()) {
                continue;
            }
            if (satir.size() < sutun) {
                satir.resize(sutun);
            }
            satir[sutun - 1] = deger;
        }
    }
    return sonuc;
}

// Writes the workbook to `dosya` and reports a failure through `hata` when given. The object
// remains usable afterwards and can be edited and saved again.
bool CalismaKitabi::kaydet(const QString& dosya, QString* hata) const {
    // Both steps alter the trees or parts, so they must come before the copy of the parts is
    // taken.
    d->boyutuGuncelle();
    d->hesapZinciriniBirak();
    // The new bytes go into a copy; the parsed trees stay the source for later edits and saves.
    auto parcalar = d->parcalar;
    for (auto& [ad, veri] : parcalar) {
        if (ad == d->sayfaYolu) {
            veri = xmlMetni(d->sayfa);
        } else if (ad == d->bicimYolu && d->bicimlerDegisti) {
            veri = xmlMetni(d->bicimler);
        }
    }
    // Written beside the target and renamed, so a failure never leaves half a workbook.
    const QString gecici = dosya + QStringLiteral(".yaziliyor");
    QString neden;
    QFile::remove(gecici);
    if (!zipYaz(gecici, parcalar, neden)) {
        QFile::remove(gecici);
        if (hata) {
            *hata = QStringLiteral("Çalışma kitabı yazılamadı: %1 (%2)").arg(dosya, neden);
        }
        return false;
    }
    QFile::remove(dosya);
    if (!QFile::rename(gecici, dosya)) {
        QFile::remove(gecici);
        if (hata) {
            *hata = QStringLiteral("Çalışma kitabı yazılamadı: %1").arg(dosya);
        }
        return false;
    }
    return true;
}

}  // namespace onm
