-- The agenda reminders already shown: one row per entry, user and day, with the start time the
-- entry had then. A reminder comes once a day whatever happens to the program meanwhile, and an
-- entry whose start time is moved reminds again.
CREATE TABLE Ajanda_Hatirlatma (
    Ajanda_ID BIGINT NOT NULL,
    User_Code VARCHAR(10) NOT NULL,
    Gun DATE NOT NULL,
    Saat VARCHAR(5) NOT NULL,
    PRIMARY KEY (Ajanda_ID, User_Code, Gun, Saat)
);
