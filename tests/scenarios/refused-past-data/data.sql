-- A data set whose introduction month lies past its period.
UPDATE data_set SET intro_month = 99;
