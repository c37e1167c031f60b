-- Functions that the embedded engine gets from the program itself, so that the same query
-- text formats, compares and sorts alike on both engines.

-- Formats by a "#,0." mask with "," decimal and "." thousands. A double goes to numeric with
-- 15 significant digits and numeric rounds halves away from zero, as the program does.
CREATE OR REPLACE FUNCTION tr_bicim(deger double precision, maske text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    nokta integer := position('.' in maske);
    tam_maske text := CASE WHEN nokta > 0 THEN substr(maske, 1, nokta - 1) ELSE maske END;
    kesir_maske text := CASE WHEN nokta > 0 THEN substr(maske, nokta + 1) ELSE '' END;
    en_az_tam integer := length(tam_maske) - length(replace(tam_maske, '0', ''));
    zorunlu integer := length(kesir_maske) - length(replace(kesir_maske, '0', ''));
    en_cok integer := zorunlu + length(kesir_maske) - length(replace(kesir_maske, '#', ''));
    v numeric;
    tam text;
    kesir text;
    sonuc text;
BEGIN
    IF deger IS NULL OR deger = 'NaN'::float8 OR deger = 'Infinity'::float8
       OR deger = '-Infinity'::float8 THEN
        RETURN NULL;
    END IF;
    v := round(abs(deger::numeric), en_cok);
    tam := split_part(v::text, '.', 1);
    kesir := split_part(v::text, '.', 2);
    tam := ltrim(tam, '0');
    IF length(tam) < en_az_tam THEN
        tam := lpad(tam, en_az_tam, '0');
    END IF;
    WHILE length(kesir) > zorunlu AND right(kesir, 1) = '0' LOOP
        kesir := left(kesir, -1);
    END LOOP;
    IF position(',' in tam_maske) > 0 THEN
        tam := reverse(regexp_replace(reverse(tam), '([0-9]{3})(?=[0-9])', '\1.', 'g'));
    END IF;
    sonuc := tam;
    IF kesir <> '' THEN
        sonuc := sonuc || ',' || kesir;
    END IF;
    IF deger < 0 AND v <> 0 THEN
        sonuc := '-' || sonuc;
    END IF;
    RETURN sonuc;
END
$$;

-- The numeric value of a code; a code that is no number sorts after every number.
CREATE OR REPLACE FUNCTION tr_sayi(metin text) RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN metin IS NULL THEN NULL
        WHEN btrim(metin) ~ '^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$'
            THEN btrim(metin)::double precision
        ELSE 'Infinity'::double precision
    END
$$;

-- Lower case with the Turkish dotted and dotless i, whatever the server's locale.
CREATE OR REPLACE FUNCTION tr_kucuk(metin text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT lower(translate(metin, 'ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ',
                                  'abcçdefgğhıijklmnoöpqrsştuüvwxyz'))
$$;
