-- Client schema: shift versions, personal working times, week plans and
-- replacement shifts. Times of day are minutes after midnight.

CREATE TABLE Nek140Azv (
  AzvNum VARCHAR(5) NOT NULL,
  AzvGvo TIMESTAMP NOT NULL,
  AzvMav INTEGER,
  AzvMab INTEGER,
  AzvNov INTEGER,
  AzvNob INTEGER,
  AzvGlv INTEGER,
  AzvGlb INTEGER,
  AzvKev INTEGER,
  AzvKeb INTEGER,
  AzvSol INTEGER,
  AzvSo2 INTEGER,
  AzvVhs INTEGER,
  AzvHso INTEGER,
  AzvHs2 INTEGER,
  AzvHtv INTEGER,
  AzvAzp VARCHAR(5),
  AzvPsm VARCHAR(5),
  AzvSkz VARCHAR(3),
  AzvGlt INTEGER,
  AzvZpz VARCHAR(3),
  AzvGbi TIMESTAMP,
  AzvAtv INTEGER,
  AzvAtb INTEGER,
  AzvSbg INTEGER,
  AzvKma INTEGER,
  PRIMARY KEY (AzvNum, AzvGvo)
);

CREATE TABLE Nek322Gaz (
  GazPnr VARCHAR(8) NOT NULL,
  GazDtm TIMESTAMP NOT NULL,
  GazMav INTEGER,
  GazMab INTEGER,
  GazNov INTEGER,
  GazNob INTEGER,
  GazGlv INTEGER,
  GazGlb INTEGER,
  GazKev INTEGER,
  GazKeb INTEGER,
  GazSol INTEGER,
  GazSo2 INTEGER,
  GazVhs INTEGER,
  GazHts INTEGER,
  GazHtv INTEGER,
  GazHs2 INTEGER,
  GazNum VARCHAR(5),
  GazAzp VARCHAR(5),
  GazPsm VARCHAR(5),
  GazAtv INTEGER,
  GazAtb INTEGER,
  PRIMARY KEY (GazPnr, GazDtm)
);

-- No key: a second row for one group and day number (or two rows valid on
-- one day) must make the plan read fail.
CREATE TABLE Nek161Wpl (
  WplAgr VARCHAR(13),
  WplTag INTEGER,
  WplAzt VARCHAR(5),
  WplVra VARCHAR(13),
  WplAze INTEGER,
  WplVar INTEGER,
  WplGvo TIMESTAMP,
  WplGbi TIMESTAMP
);
CREATE INDEX Nek161Wpl_Agr ON Nek161Wpl (WplAgr, WplTag);

CREATE TABLE Nek162Ers (
  ErsAgr VARCHAR(13),
  ErsAzt VARCHAR(5),
  ErsAze VARCHAR(5),
  ErsVra VARCHAR(13),
  ErsBsd VARCHAR(13),
  ErsTlz INTEGER,
  ErsTla INTEGER
);
CREATE INDEX Nek162Ers_Agr ON Nek162Ers (ErsAgr, ErsAzt);

CREATE TABLE Nek321Uzg (
  UzgPnr VARCHAR(8) NOT NULL,
  UzgVon TIMESTAMP NOT NULL,
  UzgZtr INTEGER NOT NULL,
  UzgGvz INTEGER,
  UzgGnz INTEGER,
  UzgMvz INTEGER,
  UzgMnz INTEGER,
  PRIMARY KEY (UzgPnr, UzgVon, UzgZtr)
);
