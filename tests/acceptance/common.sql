-- Master data every acceptance case shares. Loaded after the schema and
-- before a case's rows.sql; the runner itself writes the calendar
-- (NEKBASIS.Nek133Bak, every day of 2024 to 2028: BakWtg 1 Monday to 7 Sunday,
-- BakTag the day of the month). Client schema ACC.

INSERT INTO NEKBASIS.Nek112Mnd (MndSch, MndKon, MndBiv, MndNum, MndSto) VALUES ('ACC', 0, 0, '00001', '00001');
INSERT INTO NEKBASIS.Nek100Vsn (VsnPrd, VsnVer) VALUES ('4817-2050', '05.20');
INSERT INTO NEKBASIS.Nek102Whl (FtxNumSpr, FtxWhl, FtxSpr, FtxDok) VALUES (8, 1000, 1, 'Anmeldung an der Datenbank fehlgeschlagen');
