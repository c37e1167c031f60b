-- The rows every new company database holds: the system reads them, most by a fixed key,
-- and creates none of them. Names that no code fixes are this template's own choice.

-- Main accounts. AKTIVE: offered as a current-account type. DHS: holds other accounts
-- (cash, cheques, banks, expenses, the accounts the posting kinds name, the opening-balance
-- counter account, personnel and salesmen).
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (100, 'Kasa', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (101, 'Alınan Çekler', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (102, 'Bankalar', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (103, 'Verilen Çekler', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (120, 'Alıcılar', 1, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (150, 'İlk Madde ve Malzeme', 0, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (152, 'Mamuller', 0, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (153, 'Ticari Mallar', 0, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (157, 'Diğer Stoklar', 0, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (191, 'İndirilecek KDV', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (320, 'Satıcılar', 1, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (391, 'Hesaplanan KDV', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (500, 'Sermaye', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (600, 'Yurtiçi Satışlar', 0, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (610, 'Satıştan İadeler', 0, 0, 0);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (621, 'Satılan Ticari Mallar Maliyeti', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (770, 'Genel Yönetim Giderleri', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (791, 'Personel Hesapları', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (792, 'Plasiyer Hesapları', 0, 0, 1);
INSERT INTO Ana_Hesaplar (Ana_Hs, Hesap_Adi, AKTIVE, CMZN, DHS) VALUES (810, 'Depo Aktarım Hesabı', 0, 0, 1);

-- Document types 0 to 25; users' own types start at 26. The names of 1 to 8, 12, 13 and 22
-- are the texts the lists select by.
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (0, 'Devir');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (1, 'Satış Faturası');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (2, 'Alış Faturası');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (3, 'Satış İade Faturası');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (4, 'Alış İade Faturası');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (5, 'Satış İrsaliyesi');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (6, 'Alış İrsaliyesi');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (7, 'Satış Siparişi');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (8, 'Alış Siparişi');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (9, 'Tahsilat Makbuzu');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (10, 'Tediye Makbuzu');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (11, 'Ayrılmış 11');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (12, 'Hızlı Satış');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (13, 'Hızlı Alış');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (14, 'Ayrılmış 14');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (15, 'Çek Bordrosu');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (16, 'Diğer Hızlı Satış');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (17, 'Diğer Hızlı Alış');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (18, 'Ayrılmış 18');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (19, 'Ayrılmış 19');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (20, 'Kredi Kartı Fişi');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (21, 'Ayrılmış 21');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (22, 'Gider Faturası');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (23, 'Ayrılmış 23');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (24, 'Depo Aktarım Fişi');
INSERT INTO Evrak_Turu (Evrak_Kodu, Aciklama) VALUES (25, 'Plasiyer Komisyon Fişi');

-- Posting kinds of the system. A default account is either a main account alone (120) or
-- main account, group and id packed into one number (39101001 = 391/01/001). Kind 99 keeps
-- the users' own kinds from 100 up, since a new kind takes the highest live code + 1.
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (1, 'Devir Kaydı', 0, 0, 'C', 0, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (2, 'Satış', 120, 600, 'C', 1, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (3, 'Satış KDV', 120, 39101001, 'C', 1, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (4, 'Satış Maliyeti', 62101001, 153, 'C', 1, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (6, 'Alış', 153, 320, 'C', 2, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (7, 'Alış KDV', 19101001, 320, 'C', 2, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (9, 'Satıştan İade', 600, 120, 'C', 3, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (10, 'Satıştan İade KDV', 39101001, 120, 'C', 3, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (11, 'Satıştan İade Maliyeti', 153, 62101001, 'C', 3, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (12, 'Alıştan İade', 320, 153, 'C', 4, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (13, 'Alıştan İade KDV', 320, 19101001, 'C', 4, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (14, 'Satış İrsaliyesi', 120, 600, 'C', 5, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (16, 'Satış İrsaliyesi Maliyeti', 62101001, 153, 'C', 5, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (17, 'Alış İrsaliyesi', 153, 320, 'C', 6, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (19, 'Nakit Tahsilat', 100, 120, 'K', 9, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (20, 'Nakit Ödeme', 320, 100, 'K', 10, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (25, 'Hızlı Satış', 120, 600, 'C', 12, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (26, 'Hızlı Satış KDV', 120, 39101001, 'C', 12, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (27, 'Hızlı Satış Maliyeti', 62101001, 153, 'C', 12, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (29, 'Hızlı Alış', 153, 320, 'C', 13, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (30, 'Hızlı Alış KDV', 19101001, 320, 'C', 13, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (31, 'Peşin Ödeme', 320, 100, 'K', 10, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (33, 'ALINAN ÇEK', 10101, 120, 'C', 15, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (34, 'VERİLEN ÇEK', 320, 10301, 'C', 15, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (36, 'Muhasebe Kaydı', 0, 0, 'C', 22, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (37, 'Kredi Kartı Tahsilat', 102, 120, 'C', 20, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (53, 'Depo Giriş', 153, 81001001, 'C', 24, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (54, 'Depo Çıkış', 81001001, 153, 'C', 24, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (55, 'Plasiyer Komisyonu', 77001001, 792, 'C', 25, 0);
INSERT INTO islem (islem_Kod, islem, B_Ana_Hs, A_Ana_Hs, Hesap_Tur, Evrak_Kodu, Sil) VALUES (99, 'Ayrılmış', 0, 0, 'C', 0, 0);

-- Other accounts. The cash accounts must get the IDs 1, 2 and 3 (read by ID): the table is
-- new in the step before this one, so the first three rows receive them. The rest are the
-- complete accounts the posting kinds name, the cheque portfolios and the opening-balance
-- counter account 500/01/001.
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (100, '01', '001', 'Kasa YTL', 'K');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (100, '01', '002', 'Kasa USD', 'K');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (100, '01', '003', 'Kasa EURO', 'K');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (101, '01', '001', 'Portföydeki Çekler', 'K');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (103, '01', '001', 'Verilen Çekler', 'K');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (191, '01', '001', 'İndirilecek KDV', 'C');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (391, '01', '001', 'Hesaplanan KDV', 'C');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (500, '01', '001', 'Devir Karşı Hesabı', 'C');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (621, '01', '001', 'Satılan Ticari Mallar Maliyeti', 'C');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (770, '01', '001', 'Plasiyer Komisyon Gideri', 'C');
INSERT INTO Diger_Hs (Ana_Hs, Grup_Kodu, Hesap_Kodu, Hesap_Adi, Hesap_Tur) VALUES (810, '01', '001', 'Depo Aktarım Hesabı', 'C');

-- The same accounts as sub-accounts of the main-account tree picker.
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('100', '10001001', 'Kasa YTL');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('100', '10001002', 'Kasa USD');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('100', '10001003', 'Kasa EURO');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('101', '10101001', 'Portföydeki Çekler');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('103', '10301001', 'Verilen Çekler');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('191', '19101001', 'İndirilecek KDV');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('391', '39101001', 'Hesaplanan KDV');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('500', '50001001', 'Devir Karşı Hesabı');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('621', '62101001', 'Satılan Ticari Mallar Maliyeti');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('770', '77001001', 'Plasiyer Komisyon Gideri');
INSERT INTO Alt_Hesaplar (Kod, Kod_Alt, Alt_Hesap) VALUES ('810', '81001001', 'Depo Aktarım Hesabı');

-- The retail account that quick sales post to; the lists leave MID1 "000" out.
INSERT INTO Hesaplar (Sira_No, MID1, MID2, UNVAN, TAMUNVAN, Ulke, Ana_Hs, Grupkod, KDV, isk1, isk2, isk3, Para_Birim, Sil) VALUES (0, '000', '000', 'Perakende Satışlar', 'Perakende Satışlar', '0052', 120, '01', 1, 0, 0, 0, 'YTL', 0);

-- Default group and depot. One code names one group of every kind; "01" is a stock group,
-- so that the stock reports, which take the groups of 153, list cards filed under it.
INSERT INTO Gruplar (Grup, Grupadi, Ana_Hs, Sil) VALUES ('01', 'Genel', 153, 0);
INSERT INTO Depo (Depo_Kodu, Depo_Adi, Ana_Hs, Tur, Sil) VALUES ('01', 'Genel', 153, 0, 0);

-- Countries and the provinces of Türkiye under their plate codes.
INSERT INTO Plk_Kod (Plaka_Kod, il, Gumruk) VALUES ('0052', 'Türkiye', 0);
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('01', 'Adana', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('02', 'Adıyaman', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('03', 'Afyonkarahisar', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('04', 'Ağrı', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('05', 'Amasya', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('06', 'Ankara', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('07', 'Antalya', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('08', 'Artvin', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('09', 'Aydın', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('10', 'Balıkesir', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('11', 'Bilecik', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('12', 'Bingöl', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('13', 'Bitlis', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('14', 'Bolu', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('15', 'Burdur', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('16', 'Bursa', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('17', 'Çanakkale', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('18', 'Çankırı', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('19', 'Çorum', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('20', 'Denizli', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('21', 'Diyarbakır', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('22', 'Edirne', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('23', 'Elazığ', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('24', 'Erzincan', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('25', 'Erzurum', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('26', 'Eskişehir', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('27', 'Gaziantep', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('28', 'Giresun', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('29', 'Gümüşhane', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('30', 'Hakkari', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('31', 'Hatay', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('32', 'Isparta', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('33', 'Mersin', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('34', 'İstanbul', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('35', 'İzmir', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('36', 'Kars', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('37', 'Kastamonu', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('38', 'Kayseri', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('39', 'Kırklareli', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('40', 'Kırşehir', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('41', 'Kocaeli', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('42', 'Konya', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('43', 'Kütahya', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('44', 'Malatya', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('45', 'Manisa', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('46', 'Kahramanmaraş', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('47', 'Mardin', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('48', 'Muğla', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('49', 'Muş', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('50', 'Nevşehir', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('51', 'Niğde', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('52', 'Ordu', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('53', 'Rize', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('54', 'Sakarya', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('55', 'Samsun', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('56', 'Siirt', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('57', 'Sinop', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('58', 'Sivas', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('59', 'Tekirdağ', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('60', 'Tokat', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('61', 'Trabzon', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('62', 'Tunceli', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('63', 'Şanlıurfa', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('64', 'Uşak', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('65', 'Van', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('66', 'Yozgat', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('67', 'Zonguldak', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('68', 'Aksaray', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('69', 'Bayburt', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('70', 'Karaman', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('71', 'Kırıkkale', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('72', 'Batman', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('73', 'Şırnak', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('74', 'Bartın', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('75', 'Ardahan', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('76', 'Iğdır', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('77', 'Yalova', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('78', 'Karabük', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('79', 'Kilis', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('80', 'Osmaniye', '0052');
INSERT INTO Plk_Kod_Yi (Plaka_Kod, il, Ulke_Kod) VALUES ('81', 'Düzce', '0052');

-- First in, first out.
INSERT INTO Maliyet_Tur (IGIC, SGIC) VALUES (1, 0);

-- Number series, not yet set up: the invoice and dispatch-note windows ask for the start
-- values while F or I is 0.
INSERT INTO Evr (On_Taki, Evr_No) VALUES ('F', 0);
INSERT INTO Evr (On_Taki, Evr_No) VALUES ('I', 0);
INSERT INTO Evr (On_Taki, Evr_No) VALUES ('P', 0);
INSERT INTO Evr (On_Taki, Evr_No) VALUES ('K', 0);
INSERT INTO Evr (On_Taki, Evr_No) VALUES ('S', 0);
INSERT INTO Evr (On_Taki, Evr_No) VALUES ('A', 0);
INSERT INTO Evr (On_Taki, Evr_No) VALUES ('C', 0);

-- Number settings, VAT rates and units a new company starts with; the company information
-- window changes them.
INSERT INTO PARATANIM (TUTARKURUS, FIYATKURUS, DVZ1TUTARKURUS, DVZ1FIYATKURUS, DVZ2TUTARKURUS, DVZ2FIYATKURUS, MIKTARKSR, PARABIRIM, DVZ1BIRIM, DVZ2BIRIM, Shw_Dvz1, Shw_Dvz2) VALUES (2, 2, 2, 2, 2, 2, 2, 'YTL', 'USD', 'EURO', 1, 1);
INSERT INTO KDVTANIM (Oran) VALUES (0);
INSERT INTO KDVTANIM (Oran) VALUES (1);
INSERT INTO KDVTANIM (Oran) VALUES (8);
INSERT INTO KDVTANIM (Oran) VALUES (18);
INSERT INTO BRM (Birim) VALUES ('AD.');
INSERT INTO BRM (Birim) VALUES ('KG');
INSERT INTO BRM (Birim) VALUES ('MT');
INSERT INTO BRM (Birim) VALUES ('LT');

-- Print layouts: the cells of the FATURA, IRSALIYE and SIPARIS templates in Sablon. Line
-- fields give their column, Kalemler the sheet row of the first line.
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'TAMUNVAN', 'B6', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Adres', 'B7', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'İlçe', 'B8', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Sehir', 'D8', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'V_Dairesi', 'B9', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'V_No', 'D9', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Ftr_No', 'H5', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Ftr_Tarihi', 'H6', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Vade_Tarihi', 'H7', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Doviz_Kuru', 'B11', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Aciklama', 'B12', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Kalemler', '15', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Stok_Kodu', 'A', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Stok_Adi', 'B', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Stok_Aciklama', 'C', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Miktar', 'D', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Birim', 'E', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Birim_Fiyat', 'F', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Kdv', 'G', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Isk_Oran', 'H', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Isk', 'I', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Tutar', 'J', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Toplam', 'J40', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Isk_Toplam', 'J41', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Ara_Toplam', 'J42', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Kdv_Toplam', 'J43', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'Genel_Toplam', 'J44', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('FATURA', 'ToplamMetni', 'A46', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'TAMUNVAN', 'B6', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Adres', 'B7', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'İlçe', 'B8', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Sehir', 'D8', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'V_Dairesi', 'B9', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'V_No', 'D9', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Ftr_No', 'H5', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Ftr_Tarihi', 'H6', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Doviz_Kuru', 'B11', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Aciklama', 'B12', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Kalemler', '15', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Stok_Kodu', 'A', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Stok_Adi', 'B', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Miktar', 'D', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Birim', 'E', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Birim_Fiyat', 'F', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Kdv', 'G', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Isk_Oran', 'H', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Isk', 'I', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Tutar', 'J', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Toplam', 'J40', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Isk_Toplam', 'J41', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Ara_Toplam', 'J42', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Kdv_Toplam', 'J43', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'Genel_Toplam', 'J44', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('IRSALIYE', 'ToplamMetni', 'A46', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'TAMUNVAN', 'B6', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Adres', 'B7', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Sehir', 'D8', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'V_Dairesi', 'B9', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'V_No', 'D9', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Ftr_No', 'H5', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Ftr_Tarihi', 'H6', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Doviz_Kuru', 'B11', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Aciklama', 'B12', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Kalemler', '15', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Stok_Kodu', 'A', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Stok_Adi', 'B', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Miktar', 'D', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Birim', 'E', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Birim_Fiyat', 'F', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Kdv', 'G', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Isk_Oran', 'H', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Isk', 'I', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Tutar', 'J', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Toplam', 'J40', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Isk_Toplam', 'J41', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Ara_Toplam', 'J42', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Kdv_Toplam', 'J43', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'Genel_Toplam', 'J44', 1);
INSERT INTO Dzyn (Dzyn_Adi, Alan_Adi, Konum, Durum) VALUES ('SIPARIS', 'ToplamMetni', 'A46', 1);
