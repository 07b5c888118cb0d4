-- A data set not converted for the company law.
UPDATE data_set SET company_law_flag = 0;
