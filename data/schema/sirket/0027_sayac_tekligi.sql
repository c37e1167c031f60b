-- One counter row per series. The first draw of a series adds its row under a lock, but an
-- earlier program could add a series twice; the upgrade keeps the highest number, so no number
-- is handed out again, and from then on the key refuses a second row.
CREATE TABLE Evr_Tek AS SELECT On_Taki, MAX(Evr_No) AS Evr_No FROM Evr GROUP BY On_Taki;
DELETE FROM Evr;
INSERT INTO Evr (On_Taki, Evr_No) SELECT On_Taki, Evr_No FROM Evr_Tek;
DROP TABLE Evr_Tek;

DROP INDEX Evr_On_Taki;
CREATE UNIQUE INDEX Evr_On_Taki ON Evr (On_Taki);
