-- Shared schema NEKBASIS: installed products and their versions.
-- The version is a text "NN.NN"; the highest text of a product wins.

CREATE TABLE Nek100Vsn (
  VsnPrd VARCHAR(20) NOT NULL,
  VsnVer VARCHAR(5)
);
