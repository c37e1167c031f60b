# Sources compiled on their own, not in a batch with their neighbours: their file-local names
# (helpers in unnamed namespaces, constants) clash with another file's of the same target. A new
# source that fails only in a batch ("redefinition of onm::{anonymous}::…", "reference to … is
# ambiguous") goes on this list, or its local names get distinct ones.
set(ONM_TOPLU_DISI
    src/admin/ParametreIslemleri.cpp
    src/admin/SIRKETAC.cpp
    src/admin/SirketIslemleri.cpp
    src/agenda/NotIslemleri.cpp
    src/cash/KASA.cpp
    src/cash/KASAISLEM.cpp
    src/cash/TAHSILAT.cpp
    src/cash/TahsilatIslemleri.cpp
    src/cheques/cekler.cpp
    src/documents/invoice/FORMDIZAYN.cpp
    src/documents/invoice/FaturaAcma.cpp
    src/documents/invoice/FaturaBaskisi.cpp
    src/documents/invoice/FaturaMotoru.cpp
    src/documents/invoice/FaturaYukleme.cpp
    src/documents/journal/GIDERFATURASI.cpp
    src/documents/lists/IRSALIYELIST.cpp
    src/documents/lists/SATISLIST.cpp
    src/documents/lists/SIPARISLIST.cpp
    src/documents/order/SiparisMotoru.cpp
    src/instalments/TAKSITRAPOR.cpp
    src/instalments/TAKSITTAHSILAT.cpp
    src/ledger/DIGERHESAPEKSTRE.cpp
    src/ledger/DIGERHESAPISLEMLERI.cpp
    src/ledger/DIGERHESAPLAREKSTRE.cpp
    src/ledger/DIGERISLEMLIST.cpp
    src/reports/CARIMIZAN.cpp
    src/reports/DETAYLIEKSTRE.cpp
    src/reports/stok/ALISSATISRAPORLARI.cpp
    src/reports/stok/AZALANSTOKLAR.cpp
    src/reports/stok/MUSTERILIST.cpp
    src/reports/stok/STOKHAREKETEKSTRESI.cpp
    src/shell/ARACLAR.cpp
    src/shell/GORSELAYARLAR.cpp
    src/shell/RAPORLAR.cpp
    src/shell/YENILIKLER.cpp
    src/statement/CARIEKSTRE.cpp
    src/statement/CARIHESAPEKSTRESI.cpp
    src/statement/EkstreSekmeleri.cpp
    src/statement/SeferSekmeleri.cpp
    src/stocktools/SILINENKAYITLAR.cpp
    src/stocktools/SilinenKayitlar.cpp
    src/stocktools/TOPLUFIYATLANDIRMA.cpp
    src/stocktools/TopluFiyat.cpp
    tests/cheques/CekPortfoyuTest.cpp
    tests/documents/SiparisKaydiTest.cpp
    tests/ekran/XSunucusu.cpp
    tests/statement/SekmeTest.cpp
)

