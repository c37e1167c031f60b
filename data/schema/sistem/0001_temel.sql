-- The system database: settings and the error table.

CREATE TABLE config (
    ID INTEGER NOT NULL,
    Tema_Adi VARCHAR(255),
    Crc INTEGER DEFAULT 0
);

-- The theme row comes first; storage mode 0 (embedded files).
INSERT INTO config (ID, Tema_Adi, Crc) VALUES (0, 'Mavi', 0);

CREATE TABLE Hata_Kod (
    Kod VARCHAR(20) NOT NULL PRIMARY KEY,
    Hata VARCHAR(255) NOT NULL
);

INSERT INTO Hata_Kod (Kod, Hata) VALUES ('-2147467259', 'Veri tabanı sunucusuna ya da dosyasına bağlanılamadı. Lütfen ayarlarınızı kontrol ediniz.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('-2147217900', 'Veri tabanı komutu çalıştırılamadı.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('5', 'Geçersiz işlem çağrısı ya da bağımsız değişken.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('6', 'Taşma: değer, alanın alabileceğinden büyük.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('9', 'Alt simge aralık dışında.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('11', 'Sıfıra bölme.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('13', 'Tür uyuşmazlığı: girilen değer beklenen türde değil.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('53', 'Dosya bulunamadı.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('61', 'Disk dolu.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('70', 'İzin verilmedi.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('75', 'Yol ya da dosyaya erişim hatası.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('76', 'Yol bulunamadı.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('94', 'Boş değer kullanılamaz: gerekli bir alan boş bırakılmış.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('3021', 'Geçerli kayıt yok.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('3022', 'Aynı anahtarla ikinci bir kayıt yapılamaz.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('3024', 'Veri tabanı dosyası bulunamadı.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('3051', 'Veri tabanı dosyası açılamadı: dosya başka bir programca kullanılıyor ya da yazma izni yok.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('3125', 'Geçersiz ad.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('3260', 'Kayıt başka bir kullanıcı tarafından kilitlenmiş. Lütfen biraz sonra tekrar deneyiniz.');
INSERT INTO Hata_Kod (Kod, Hata) VALUES ('3343', 'Veri tabanı dosyası bozuk ya da tanınmayan biçimde.');
