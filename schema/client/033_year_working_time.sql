-- Client schema: year-working-time models and the results per person and
-- year period.

-- No key: two rows of a model valid on one date must make the read fail.
CREATE TABLE Nek156Jaz (
  JazMod VARCHAR(5),
  JazBeg TIMESTAMP,
  JazEnd TIMESTAMP,
  JazSol INTEGER,
  JazStd INTEGER,
  JazAgr INTEGER,
  JazWaz INTEGER
);
CREATE INDEX Nek156Jaz_Mod ON Nek156Jaz (JazMod, JazBeg);

CREATE TABLE Nek332Jav (
  JavPnr VARCHAR(8) NOT NULL,
  JavBeg TIMESTAMP NOT NULL,
  JavEnd TIMESTAMP,
  JavJaz INTEGER,
  JavIst INTEGER,
  JavSol INTEGER,
  JavDif INTEGER,
  JavDi2 INTEGER,
  JavPnm VARCHAR(50),
  JavSta INTEGER,
  JavDat TIMESTAMP,
  JavErf VARCHAR(20),
  PRIMARY KEY (JavPnr, JavBeg)
);
