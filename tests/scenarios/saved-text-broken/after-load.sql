-- The notes text's kind becomes a real number, which no kind of saved text is.
UPDATE statement_text SET kind = 1000.5 WHERE data_id = 'D001' AND kind = 1000;
